#include "ShellFixture.h"

#include "app/window/CLRTabButton.h"
#include "base/Clock.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>

#include <functional>

using CLRMainWindowAccessibilityTest = ShellFixture;

namespace {

// What a screen reader stops at and announces with a description: whatever the keyboard
// reaches (a dial drawn by hand is a bare widget) and the controls' roles; containers, rows
// and plain texts (read as they are) are left out.
bool isControl(QAccessibleInterface *node)
{
    if (const auto *widget = qobject_cast<const QWidget *>(node->object());
        widget && (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy())
        return true;
    switch (node->role()) {
    case QAccessible::StaticText:
    case QAccessible::Client:
    case QAccessible::Window:
    case QAccessible::Pane:
    case QAccessible::LayeredPane:
    case QAccessible::Grouping:
    case QAccessible::TreeItem:
    case QAccessible::Row:
    case QAccessible::Cell:
    case QAccessible::ColumnHeader:
    case QAccessible::RowHeader:
    case QAccessible::ScrollBar:
        return false;
    default:
        return true;
    }
}

// The visible controls under the interface that lack a name or a description.
QStringList unnamedControls(QAccessibleInterface *node)
{
    QStringList unnamed;
    if (!node || node->state().invisible)
        return unnamed;
    if (isControl(node) &&
        (node->text(QAccessible::Name).isEmpty() || node->text(QAccessible::Description).isEmpty()))
        unnamed << QStringLiteral("%1 \"%2\"")
                       .arg(QString::fromLatin1(node->object()->metaObject()->className()),
                            node->text(QAccessible::Name));
    // A list's rows are its own business; its children are its items.
    if (node->role() == QAccessible::Tree)
        return unnamed;
    for (int i = 0; i < node->childCount(); ++i)
        unnamed += unnamedControls(node->child(i));
    return unnamed;
}

// The row of the list whose spoken name starts with the title; null when none is shown.
QAccessibleInterface *rowNamed(QWidget *list, const QString &title)
{
    QAccessibleInterface *tree = QAccessible::queryAccessibleInterface(list);
    for (int i = 0; i < tree->childCount(); ++i) {
        QAccessibleInterface *row = tree->child(i);
        if (row && row->text(QAccessible::Name).startsWith(title))
            return row;
    }
    return nullptr;
}

} // namespace

TEST_F(CLRMainWindowAccessibilityTest, EveryVisibleControlHasANameAndADescriptionOnEachTab)
{
    newTask("Alpha", nullptr, 0);
    showWindow();
    const QList<CLRTabButton *> tabs = core()->findChildren<CLRTabButton *>();
    ASSERT_EQ(tabs.size(), 3);
    for (int tab = 1; tab <= 3; ++tab) {
        tabs.at(tab - 1)->click();
        settle();
        const QStringList unnamed = unnamedControls(QAccessible::queryAccessibleInterface(window.get()));
        EXPECT_TRUE(unnamed.isEmpty()) << "tab " << tab << ": " << unnamed.join(", ").toStdString();
    }
}

TEST_F(CLRMainWindowAccessibilityTest, ScreenReadersHearTheListsByTheirTabsNames)
{
    newTask("Alpha", nullptr, 0);
    showWindow();
    QAccessibleInterface *organize = QAccessible::queryAccessibleInterface(list(1));
    ASSERT_NE(organize, nullptr);
    EXPECT_EQ(organize->role(), QAccessible::Tree);
    EXPECT_EQ(organize->text(QAccessible::Name), "Lists");
    EXPECT_TRUE(organize->text(QAccessible::Description).startsWith("Tasks without a date."));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(list(3))->text(QAccessible::Name), "Completed");

    // Buttons drawn as glyphs still have words.
    QStringList names;
    for (QAbstractButton *button : core()->findChildren<QAbstractButton *>())
        names << QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name);
    names.sort();
    EXPECT_EQ(names.join(", ").toStdString(), "Completed, Focus timer, Lists, Menu, Reminders");
}

// The menu holds every command: F10 and a screen reader's press open it, as a click does.
TEST_F(CLRMainWindowAccessibilityTest, TheMenuOpensFromTheKeyboardAndFromAScreenReader)
{
    showWindow();
    QTest::keyClick(list(1), Qt::Key_F10);
    settle();
    EXPECT_EQ(QApplication::activePopupWidget(), commands->appMenu());
    commands->appMenu()->close();
    settle();

    QAbstractButton *menuButton = nullptr;
    for (QAbstractButton *button : core()->findChildren<QAbstractButton *>())
        if (button->accessibleName() == "Menu")
            menuButton = button;
    ASSERT_NE(menuButton, nullptr);
    QAccessibleActionInterface *actions =
        QAccessible::queryAccessibleInterface(menuButton)->actionInterface();
    ASSERT_NE(actions, nullptr);
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return QApplication::activePopupWidget() == commands->appMenu(); }, 1000));
}

// A row is heard as its title, the heading it sits under and the states the eye reads from its
// look or its list; its habit and its subtasks follow as the description.
TEST_F(CLRMainWindowAccessibilityTest, ARowTellsItsTitleHeadingAndState)
{
    const QDateTime now = Clock::now();
    CLRTask *home = newTask("!Home", nullptr, 0);
    newTask("Clean", home, 0);
    newTask("Cook", home, 1);
    home->refreshSubtasksCount();
    CLRTask *stretch = newTask("Stretch", nullptr, 1);
    stretch->setLaterDate(now.addSecs(-60));
    stretch->setRecurringType(1);
    stretch->setRecurringTimes(1);
    stretch->setRecurringEvery(1);
    // Below a Do task, yet under the same heading.
    newTask("Warm up", stretch, 0);
    stretch->refreshSubtasksCount();
    newTask("Buy milk", nullptr, 2)->setCompletedDate(now.addSecs(-3600));
    showWindow();

    const struct
    {
        int tab;
        const char *title;
        const char *name;
        const char *description;
    } rows[] = {
        {1, "Home", "Home, important", "2 subtasks"},
        {1, "Clean", "Clean", ""},
        {2, "Stretch", "Stretch, Do now, habit", "Every day, 1 subtask"},
        {2, "Warm up", "Warm up, Do now", ""},
        {3, "Buy milk", "Buy milk, Done Today, completed", ""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        core()->switchToTab(row.tab);
        settle();
        list(row.tab)->expandAll();
        QAccessibleInterface *cell = rowNamed(list(row.tab), row.title);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->role(), QAccessible::TreeItem);
        EXPECT_EQ(cell->text(QAccessible::Name), row.name);
        EXPECT_EQ(cell->text(QAccessible::Description), row.description);
    }
}

// Tab indents in a list and never leads to the panel above it: the menu opens the panel, the
// keys move into it, and back to the list when it closes.
TEST_F(CLRMainWindowAccessibilityTest, TheMenuOpensADashboardAndTheKeysFollowIt)
{
    newTask("Alpha", nullptr, 0)->setLaterDate(Clock::now().addSecs(3600));
    showWindow();
    QAction *dashboard = commands->action("dashboardItem");
    ASSERT_NE(dashboard, nullptr);
    const struct
    {
        int tab;
        const char *control; // "" when the panel has nothing to type into or press
    } panels[] = {{1, "Your goal"}, {2, "Focus minutes"}, {3, ""}};
    for (const auto &panel : panels) {
        SCOPED_TRACE(panel.tab);
        core()->switchToTab(panel.tab);
        settle();
        CLRMainListViewController *tab = core()->tabViewController()->mainListViewController(panel.tab);
        dashboard->trigger();
        settle(300);
        EXPECT_TRUE(tab->dashboardOpened());
        commands->menuWillOpen();
        EXPECT_TRUE(dashboard->isChecked());
        QWidget *focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        if (*panel.control)
            EXPECT_EQ(focused->accessibleName(), panel.control);
        else
            EXPECT_EQ(focused, list(panel.tab));

        dashboard->trigger();
        settle(300);
        EXPECT_FALSE(tab->dashboardOpened());
        EXPECT_FALSE(dashboard->isChecked());
        EXPECT_EQ(QApplication::focusWidget(), list(panel.tab));
    }
}

// The Menu key offers the selected task's commands, as a right click on its row does; the
// first row is the decoy a menu placed at the list's corner would pick.
TEST_F(CLRMainWindowAccessibilityTest, TheMenuKeyOffersTheSelectedTasksCommands)
{
    newTask("Alpha", nullptr, 0);
    newTask("Beta", nullptr, 1);
    CLRTask *gamma = newTask("Gamma", nullptr, 2);
    showWindow();
    select(1, gamma);
    // What the platform makes of the Menu key, given to the window: Qt passes it to the
    // focused widget at its cursor (the current row).
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(), QPoint());
    QApplication::sendEvent(window->windowHandle(), &key);
    settle();
    EXPECT_EQ(QApplication::activePopupWidget(), commands->taskMenu());
    EXPECT_EQ(outline(1)->currentlySelectedTask(), gamma);
    commands->taskMenu()->close();
}
