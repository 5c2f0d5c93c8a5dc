/*
 * Checks that a field of the main window, once it has the keyboard, keeps the keys that edit it
 * while the window's own shortcuts still act, for the title editor, two dashboard fields and the
 * spin box of the date pop-up. Each case opens its field through a helper of the fixture and hands
 * back the focused widget. The fixture makes two tasks, shows the window and selects Alpha in list
 * 1 before each test, and key presses then settles so the window has reacted before anything is
 * read.
 */
#include "ShellFixture.h"

#include "model/CLRUndoManager.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextEdit>

#include <ostream>

// Declared ahead so FieldCase's open callback can take the fixture, which is defined after the
// case type.
class CLRFieldKeysTest;

namespace {

// A field of the window, opened and given the keyboard as the user would.
struct FieldCase
{
    const char *name;
    // Returns the field with the keyboard, or null when it could not be opened; the test asserts
    // against both.
    std::function<QWidget *(CLRFieldKeysTest &)> open;
    bool inPopup = false; // the date panel: the window's shortcuts stay outside it
};

void PrintTo(const FieldCase &c, std::ostream *os)
{
    *os << c.name;
}

// Anything that is not a line edit, spin box or plain text edit is read as a QTextEdit, so each
// field must be one of these four kinds.
QString textOf(QWidget *field)
{
    if (auto *line = qobject_cast<QLineEdit *>(field))
        return line->text();
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(field))
        return spin->text();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(field))
        return plain->toPlainText();
    return qobject_cast<QTextEdit *>(field)->toPlainText();
}

} // namespace

class CLRFieldKeysTest : public ShellFixture, public ::testing::WithParamInterface<FieldCase>
{
public:
    void SetUp() override
    {
        ShellFixture::SetUp();
        alpha = newTask("Alpha", nullptr, 0);
        beta = newTask("Beta", nullptr, 1);
        showWindow();
        // Alpha is selected so the keys pressed on list 1, Ctrl+E and R, act on it.
        select(1, alpha);
    }

    // The shown list's dashboard opened, and its field given the keyboard.
    template <typename Field> QWidget *dashboardField(int tab, const char *name)
    {
        // The tab is switched first, since the dashboard toggled is that of the shown list; the
        // field is then found by type and object name.
        core()->switchToTab(tab);
        settle();
        commands->toggleDashboard();
        settle(300);
        auto *field = window->findChild<Field *>(QLatin1String(name));
        field->setFocus();
        return field;
    }
    QWidget *titleEditor()
    {
        // Ctrl+E on list 1 opens the editor for the selected task's title, and whatever then has
        // the focus is returned.
        press(1, Qt::Key_E, Qt::ControlModifier);
        return QApplication::focusWidget();
    }
    QWidget *datePanelBox()
    {
        // R on list 1 opens the date panel as a pop-up; the box is looked up only in the active
        // pop-up, so null comes back when no pop-up opens or none of its children is named
        // addNumber.
        press(1, Qt::Key_R);
        auto *panel = qobject_cast<QWidget *>(QApplication::activePopupWidget());
        auto *box = panel ? panel->findChild<QSpinBox *>(QStringLiteral("addNumber")) : nullptr;
        if (box)
            box->setFocus();
        return box;
    }
    void key(QWidget *field, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(field, key, modifiers);
        settle();
    }

    CLRTask *alpha = nullptr;
    CLRTask *beta = nullptr;
};

TEST_P(CLRFieldKeysTest, KeysThatEditStayInTheFieldAndTheWindowsKeysWinOverIt)
{
    const FieldCase &c = GetParam();
    QWidget *field = c.open(*this);
    ASSERT_NE(field, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), field);
    const QString before = textOf(field);
    const int tab = core()->currentTab();

    // Ctrl+Z must reach the field's own undo, putting back the text read before typing.
    QTest::keyClicks(field, "5");
    EXPECT_NE(textOf(field), before) << "typing edits the field";
    key(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(textOf(field), before) << "Ctrl+Z undoes the typing";

    // A command to redo: Beta completed, and brought back.
    beta->complete();
    settle();
    // Undoing through the undo manager leaves a command to redo, so Ctrl+Shift+Z has something the
    // window can act on.
    context()->undoManager()->undo();
    settle();
    ASSERT_FALSE(beta->isDone());
    // Outside the pop-up the window's redo wins and Beta is done again; inside it the box takes
    // the key and Beta stays open.
    key(field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(beta->isDone(), !c.inPopup) << "Ctrl+Shift+Z redoes the last command";
    // In the pop-up the box redoes its own typing.
    const QString shown = textOf(field);
    if (!c.inPopup) {
        EXPECT_EQ(shown, before);
    }
    for (const QKeyCombination &shortcut :
         {QKeyCombination(Qt::AltModifier, Qt::Key_X), QKeyCombination(Qt::ControlModifier, Qt::Key_B),
          QKeyCombination(Qt::ControlModifier | Qt::AltModifier, Qt::Key_4)})
        QTest::keyClick(field, shortcut.key(), shortcut.keyboardModifiers());
    EXPECT_EQ(textOf(field), shown) << "no other Ctrl or Alt key types";

    // Alt+3 switches to tab 3 from any field but the pop-up, where the tab stays and the box's
    // text is left alone.
    QTest::keyClick(field, Qt::Key_3, Qt::AltModifier);
    settle();
    EXPECT_EQ(core()->currentTab(), c.inPopup ? tab : 3) << "Alt+3 shows Done";
    if (c.inPopup) {
        EXPECT_EQ(textOf(field), shown);
    }
    // None of the keys pressed commits anything to Alpha, even from its title editor.
    EXPECT_EQ(alpha->title(), "Alpha");
}

// DatePanel is the only case with inPopup true; the dashboard cases use tab 2's line edit and tab
// 1's rich-text goal.
INSTANTIATE_TEST_SUITE_P(
    Fields, CLRFieldKeysTest,
    ::testing::Values(
        FieldCase{"TitleEditor", [](CLRFieldKeysTest &t) { return t.titleEditor(); }},
        FieldCase{"FocusMinutes",
                  [](CLRFieldKeysTest &t) { return t.dashboardField<QLineEdit>(2, "focusMinutesField"); }},
        FieldCase{"Goal", [](CLRFieldKeysTest &t) { return t.dashboardField<QTextEdit>(1, "goalField"); }},
        FieldCase{"DatePanel", [](CLRFieldKeysTest &t) { return t.datePanelBox(); }, true}),
    [](const ::testing::TestParamInfo<FieldCase> &info) { return std::string(info.param.name); });

TEST_F(CLRFieldKeysTest, ReturnAndEscapeEndADashboardFieldsEditAndAddNoTask)
{
    // The dashboard is closed at the end of each round, so the next round's toggle opens it again.
    for (const Qt::Key end : {Qt::Key_Return, Qt::Key_Escape}) {
        QWidget *field = dashboardField<QLineEdit>(2, "focusMinutesField");
        // Counted once the field has the keyboard, so the check below sees only what the ending
        // key does.
        const qsizetype tasks = CLRTask::allTasks(context()).size();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, "5");
        key(field, end);
        // Either key hands the keyboard back to tab 2's list without adding a task.
        EXPECT_EQ(QApplication::focusWidget(), list(2)) << "the list has the keyboard again";
        EXPECT_EQ(CLRTask::allTasks(context()).size(), tasks);
        commands->toggleDashboard();
        settle(300);
    }
}
