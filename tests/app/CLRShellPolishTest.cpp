/*
 * Checks finishing touches of the main window built by the shared shell fixture: the delete
 * question, the row context menu, wrapping and right-to-left placement of titles, the focus bar's
 * effect on layout, fitting a remembered size to the screen, the bundled icon and title-line
 * colours under light themes. Each test makes tasks with newTask, opens the window with
 * showWindow, drives it with select, press or synthetic events, and lets settle run pending events
 * before it asserts.
 */
#include "ShellFixture.h"

#include "appearance/CLRApplicationIcon.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

using CLRShellPolishTest = ShellFixture;

TEST_F(CLRShellPolishTest, TheDeleteQuestionIsShortAndReturnKeepsTheTask)
{
    CLRTask *alpha = newTask("Alpha", nullptr, 0);
    newTask("Part", alpha, 0);
    // Recomputes Alpha's subtask count once its child exists, before the window reads it.
    alpha->refreshSubtasksCount();
    showWindow();
    select(1, alpha);

    // Delete on the selected row should open the question as a window child named deleteAlert; a
    // null lookup means no question was asked.
    press(1, Qt::Key_Delete);
    auto *alert = window->findChild<QMessageBox *>(QStringLiteral("deleteAlert"));
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->windowTitle(), "Delete Task");
    EXPECT_EQ(alert->text(), "Do you really want to delete: Alpha?");
    // Undo brings it back, so the question does not claim otherwise.
    EXPECT_FALSE(alert->informativeText().contains("cannot be undone"));
    EXPECT_TRUE(alert->informativeText().contains("Ctrl+Z"));
    // Cancel being the default button is what makes the Return press below keep the task.
    EXPECT_EQ(alert->defaultButton()->text(), "Cancel");

    // Return goes to the alert itself and triggers its default button; afterwards the alert must
    // be gone and Alpha still the only root.
    QTest::keyClick(alert, Qt::Key_Return);
    settle();
    EXPECT_EQ(window->findChild<QMessageBox *>(QStringLiteral("deleteAlert")), nullptr);
    EXPECT_EQ(titles(CLRTask::allRootTasks(context())), QStringList{"Alpha"});
}

TEST_F(CLRShellPolishTest, RightClickSelectsTheRowAndOffersTheTaskCommandsAlone)
{
    newTask("Alpha", nullptr, 0);
    CLRTask *beta = newTask("Beta", nullptr, 1);
    showWindow();
    // The centre of Beta's row in viewport coordinates, the space visualRect uses; the global
    // position is mapped from the same point so both positions of the event agree.
    const QPoint point = list(1)->visualRect(outline(1)->model()->indexForTask(beta)).center();

    // A mouse-reason context event sent straight to the viewport with no click before it, so
    // selecting Beta must come from the context-menu handling alone.
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, list(1)->viewport()->mapToGlobal(point));
    QApplication::sendEvent(list(1)->viewport(), &event);
    settle();
    EXPECT_EQ(outline(1)->currentlySelectedTask(), beta);
    // The active popup being the shared task menu, with completeItem enabled, shows the menu
    // opened and its actions follow the row just selected.
    EXPECT_EQ(QApplication::activePopupWidget(), commands->taskMenu());
    EXPECT_TRUE(commands->action("completeItem")->isEnabled());
    // Closing the popup keeps it from outliving this test's window.
    commands->taskMenu()->close();
}

TEST_F(CLRShellPolishTest, ALongUnbrokenTitleWrapsInsteadOfBeingCut)
{
    CLRTask *shortTitle = newTask("Short", nullptr, 0);
    // Ninety w's with no space give the layout no break point, so a row taller than Short's can
    // only come from wrapping inside the word.
    CLRTask *unbroken = newTask(QString(90, QLatin1Char('w')), nullptr, 1);
    showWindow();
    const auto height = [this](CLRTask *task) {
        return list(1)->visualRect(outline(1)->model()->indexForTask(task)).height();
    };
    EXPECT_GT(height(unbroken), height(shortTitle));
}

TEST_F(CLRShellPolishTest, ARightToLeftTitleStartsAtTheRight)
{
    CLRTask *leftToRight = newTask("Shalom", nullptr, 0);
    CLRTask *rightToLeft = newTask(QStringLiteral("\u05E9\u05DC\u05D5\u05DD"), nullptr, 1);
    showWindow();
    // Where the title's ink begins, as a share of the row's width.
    const auto inkStart = [this](CLRTask *task) {
        const QRect row = list(1)->visualRect(outline(1)->model()->indexForTask(task));
        const QImage image = list(1)->viewport()->grab(row).toImage();
        // The background is sampled at x 1, half way down, on the assumption that the row's left
        // edge carries no ink.
        const QColor background = image.pixelColor(1, row.height() / 2);
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (qAbs(image.pixelColor(x, y).lightness() - background.lightness()) > 60)
                    return double(x) / image.width();
        return 1.0;
    };
    // Left-to-right ink must begin in the first quarter, right-to-left ink past the middle.
    EXPECT_LT(inkStart(leftToRight), 0.25);
    EXPECT_GT(inkStart(rightToLeft), 0.5);
}

TEST_F(CLRShellPolishTest, TheFocusBarAppearsWithoutMovingTheContent)
{
    showWindow();
    auto *title = core()->findChild<QLabel *>(QStringLiteral("titleView"));
    // The label's position in window coordinates before and after core()->start(); an equal point
    // means the bar took no space from the layout.
    const QPoint before = title->mapTo(window.get(), QPoint());
    core()->start();
    settle();
    EXPECT_EQ(title->mapTo(window.get(), QPoint()), before);
    core()->stop();
}

TEST_F(CLRShellPolishTest, ARememberedSizeLargerThanTheScreenIsFittedToIt)
{
    QWidget huge;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Grows the available area by 400 to the left, 300 up, 2000 to the right and 1500 down, so a
    // 1920x1080 area becomes 4320x2880, and stores that as the geometry the new window reads.
    huge.setGeometry(screen.adjusted(-400, -300, 2000, 1500));
    options.setMainWindowGeometry(huge.saveGeometry());

    // The window is only constructed, never shown, so fitting must happen when the saved geometry
    // is applied at construction.
    CLRMainWindow fitted(windowCollaborators());
    EXPECT_TRUE(screen.contains(fitted.geometry()))
        << fitted.geometry().width() << "x" << fitted.geometry().height();
}

TEST_F(CLRShellPolishTest, TheBundledIconStandsInWhenTheThemeHasNone)
{
    // Keeps the global theme settings, then points the theme search at the no-icons folder under
    // the theme name none, so the icon cannot come from a theme.
    const QStringList searchPaths = QIcon::themeSearchPaths();
    const QString theme = QIcon::themeName();
    QIcon::setThemeSearchPaths({env.path(QStringLiteral("no-icons"))});
    QIcon::setThemeName(QStringLiteral("none"));

    const QIcon icon = CLRApplicationIcon::icon();
    ASSERT_FALSE(icon.isNull());
    // The sample point is size*7/64 across and half way down, e.g. x 7 at size 64 and x 28 at size
    // 256.
    for (const int size : {16, 22, 64, 256}) {
        // Nivra's own drawing: the dark blue tile at the left edge, beside the ring.
        const QImage image = icon.pixmap(size, size).toImage();
        ASSERT_EQ(image.width(), size);
        EXPECT_EQ(image.pixelColor(size * 7 / 64, size / 2).name(), "#1f3b5c") << size;
    }

    // Restores the global icon settings so later tests in this process see the theme they started
    // with.
    QIcon::setThemeSearchPaths(searchPaths);
    QIcon::setThemeName(theme);
}

// Light themes write in a dark colour: the title line and its marks take it, never white.
class CLRLightThemeTest : public ShellFixture, public ::testing::WithParamInterface<int>
{
};

TEST_P(CLRLightThemeTest, TheTitleLineDrawsInTheThemeTextColour)
{
    // The theme is chosen and its colours loaded before showWindow, so the window is built with
    // it.
    options.setCurrentColorTheme(GetParam());
    colors.loadCurrentTheme();
    showWindow();
    const QColor ink = colors.textColorForTab(1);
    // Were the theme's text colour white, the checks below could not tell it apart from white
    // drawing.
    ASSERT_NE(ink, QColor(Qt::white));
    EXPECT_EQ(core()->palette().color(QPalette::Window), colors.mainColorForTab(1));
    // Every button under core must carry the ink as its WindowText colour.
    for (const QWidget *widget : core()->findChildren<QAbstractButton *>())
        EXPECT_EQ(widget->palette().color(QPalette::WindowText), ink);
    EXPECT_EQ(core()->findChild<QLabel *>(QStringLiteral("titleView"))->palette().color(QPalette::WindowText),
              ink);
    // The disclosure arrows of the list.
    EXPECT_EQ(list(1)->palette().color(QPalette::Text), ink);
}

// Runs the test once for each of the three theme indices listed.
INSTANTIATE_TEST_SUITE_P(WhiteRedGreyAndClouds, CLRLightThemeTest, ::testing::Values(9, 10, 19));
