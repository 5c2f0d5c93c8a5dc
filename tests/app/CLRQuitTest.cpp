/*
 * Starts the whole application through its delegate and checks that every way of quitting saves
 * pending changes and ends the event loop, and how closing the window without a tray asks,
 * remembers or cancels. Each QuitEntry triggers one quit path, queued with a zero timer so it runs
 * inside the loop that runUntilQuit starts. After quitting, the delegate is dropped and the store
 * reopened to confirm the typed task was written. The close-question helper also queues its click,
 * because the question is modal and blocks the close that opens it.
 */
#include "support/StoreFixture.h"

#include "app/commands/CLRAppMenuController.h"
#include "app/lifecycle/CLRMainWindow.h"
#include "app/lifecycle/CLROSXAppDelegate.h"

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

// Declared ahead so QuitEntry's callback can take the fixture by reference before the class is
// defined.
class CLRQuitTest;

namespace {

// One way of asking Nivra to quit.
struct QuitEntry
{
    const char *name;
    std::function<void(CLRQuitTest &)> trigger;
};

void PrintTo(const QuitEntry &entry, std::ostream *out)
{
    *out << entry.name;
}

// Returns the first action whose text equals title exactly, or null when none does.
QAction *actionTitled(QMenu *menu, const QString &title)
{
    for (QAction *action : menu->actions())
        if (action->text() == title)
            return action;
    return nullptr;
}

// Answers the question the window asks on its first close without a tray.
void answerCloseQuestion(const QString &answer)
{
    // Queued because the close that follows opens a modal box and does not return until it is
    // answered; the timer fires inside that box's own event loop.
    QTimer::singleShot(0, [answer] {
        auto *question = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // A failed ASSERT here only leaves the lambda; when no button text matches, nothing is
        // clicked.
        ASSERT_NE(question, nullptr);
        for (QAbstractButton *button : question->buttons())
            if (button->text() == answer)
                button->click();
    });
}

} // namespace

// The whole application as it starts, over the fixture's store. The test
// platform has no tray.
class CLRQuitTest : public StoreFixture, public ::testing::WithParamInterface<QuitEntry>
{
public:
    using StoreFixture::options;

    void SetUp() override
    {
        StoreFixture::SetUp();
        // Set before the delegate launches and cleared in TearDown only after the delegate is
        // gone.
        CLRCoreDataController::setSharedController(controller.get());
        delegate = std::make_unique<CLROSXAppDelegate>();
        delegate->applicationWillFinishLaunching();
        delegate->applicationDidFinishLaunching(true);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
    }
    void TearDown() override
    {
        delegate.reset();
        CLRCoreDataController::setSharedController(nullptr);
        StoreFixture::TearDown();
    }

    CLRMainWindow *window() const { return delegate->window(); }
    // Runs the application's event loop until it ends, or for a second at most; true when it ended.
    bool runUntilQuit()
    {
        // The watchdog ends the loop with code 1 after 1000 ms and marks the run as timed out; a
        // quit path that ends the loop itself returns 0, which with no timeout gives true.
        bool timedOut = false;
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [&timedOut] {
            timedOut = true;
            QCoreApplication::exit(1);
        });
        watchdog.start(1000);
        const int code = QApplication::exec();
        return !timedOut && code == 0;
    }

    std::unique_ptr<CLROSXAppDelegate> delegate;
};

TEST_P(CLRQuitTest, EndsTheProcessAfterSaving)
{
    newTask("Typed just before quitting");
    ASSERT_TRUE(context()->hasChanges());

    // Queued so the trigger runs once exec has started; an exit requested before the loop runs
    // would not end it.
    QTimer::singleShot(0, [this] { GetParam().trigger(*this); });
    EXPECT_TRUE(runUntilQuit());
    // No pending changes shows that the quit path saved before ending.
    EXPECT_FALSE(context()->hasChanges());
    // What a new start would find: the app is gone, the store is opened afresh.
    delegate.reset();
    openStore();
    EXPECT_EQ(titles(CLRTask::allRootTasks(context())), QStringList{"Typed just before quitting"});
}

INSTANTIATE_TEST_SUITE_P(
    EntryPoints, CLRQuitTest,
    ::testing::Values(
        QuitEntry{"Menu",
                  [](CLRQuitTest &t) { t.delegate->appMenuController()->action("quitItem")->trigger(); }},
        QuitEntry{"CtrlQ",
                  [](CLRQuitTest &) {
                      // Sent to whatever widget has focus, so the quit shortcut must work from
                      // there.
                      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
                  }},
        QuitEntry{"Tray",
                  [](CLRQuitTest &t) { actionTitled(t.delegate->trayMenu(), "Quit Nivra")->trigger(); }},
        QuitEntry{"CloseWithoutTrayAnsweringQuit",
                  [](CLRQuitTest &t) {
                      answerCloseQuestion("Quit Nivra");
                      t.window()->close();
                  }},
        QuitEntry{"CloseWithoutTrayOnceQuitWasChosen",
                  [](CLRQuitTest &t) {
                      // With QuitOnClose already stored, closing quits without asking, so no
                      // answer is queued.
                      t.options.setCloseWithoutTray(CLRMainWindow::QuitOnClose);
                      t.window()->close();
                  }}),
    [](const ::testing::TestParamInfo<QuitEntry> &info) { return std::string(info.param.name); });

using CLRCloseWithoutTrayTest = CLRQuitTest;

TEST_F(CLRCloseWithoutTrayTest, TheFirstCloseTellsHowToComeBackAndAKeptAnswerIsNotAskedAgain)
{
    answerCloseQuestion("Keep Running");
    window()->close();
    EXPECT_FALSE(window()->isVisible());
    // The kept answer is stored, which is what stops the question on the next close.
    EXPECT_EQ(options.closeWithoutTray(), CLRMainWindow::KeepRunningOnClose);

    // Nivra is still running: starting it again brings the window back, and the next close just hides it.
    delegate->showMainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
    // Any modal widget found on the next pass counts as a second question; it is closed so the
    // test does not hang.
    QTimer::singleShot(0, [] {
        if (QWidget *question = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "asked a second time";
            question->close();
        }
    });
    window()->close();
    // The short wait lets the queued check run before visibility is read.
    QTest::qWait(50);
    EXPECT_FALSE(window()->isVisible());
}

TEST_F(CLRCloseWithoutTrayTest, CancellingTheQuestionKeepsTheWindowAndAsksAgain)
{
    answerCloseQuestion("Cancel");
    window()->close();
    EXPECT_TRUE(window()->isVisible());
    // Cancel leaves the window up and the stored choice at AskOnClose, so the next close asks
    // again.
    EXPECT_EQ(options.closeWithoutTray(), CLRMainWindow::AskOnClose);
}
