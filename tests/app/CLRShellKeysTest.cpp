/*
 * Exercises the main window's keyboard, menu and tab-click behaviour over the shell fixture; each
 * test builds a few tasks, shows the window and presses keys on a list. Keys go through the
 * fixture's press helper, or straight to the focused widget once an inline editor has taken focus,
 * and settle lets queued work finish before the model, undo history, sound cues or row geometry
 * are checked. Cues are compared after clearing engine.effects, so only those of the step under
 * test count.
 */
#include "ShellFixture.h"

#include "model/CLRUndoManager.h"
#include "time/CLRTimeController.h"

#include <QClipboard>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Returns null both when no button has that text and when the match is not a QPushButton, so
// callers rely on the button being one.
QPushButton *buttonTitled(QMessageBox *box, const QString &title)
{
    for (QAbstractButton *button : box->buttons())
        if (button->text() == title)
            return qobject_cast<QPushButton *>(button);
    return nullptr;
}

} // namespace

using CLRShellKeysTest = ShellFixture;

TEST_F(CLRShellKeysTest, ReturnAddsAnEmptyTaskBelowTheSelectionInEditingAndEscapeDiscardsIt)
{
    newTask("Alpha", nullptr, 0);
    newTask("Beta", nullptr, 1);
    newTask("Gamma", nullptr, 2);
    showWindow();
    ASSERT_EQ(outline(1)->currentlySelectedTask()->title(), "Alpha") << "the first row is selected at start";

    // Cleared so that only the new task's cue is left to compare.
    engine.effects.clear();
    press(1, Qt::Key_Return);
    EXPECT_TRUE(list(1)->isEditing());
    // The empty title sits second: the new row goes right below the selected Alpha.
    EXPECT_EQ(titles(CLRTask::allRootTasks(context())), (QStringList{"Alpha", "", "Beta", "Gamma"}));
    EXPECT_EQ(cues(), QStringList{"Default-TaskPut.caf"}) << "a new task is put down like a dropped one";

    // Escape goes to the focused editor, not the list, since editing has taken focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    settle();
    EXPECT_FALSE(list(1)->isEditing());
    EXPECT_EQ(titles(CLRTask::allRootTasks(context())), (QStringList{"Alpha", "Beta", "Gamma"}));
    ASSERT_NE(outline(1)->currentlySelectedTask(), nullptr);
    // Once the empty task is dropped, the selection lands on the row that followed it.
    EXPECT_EQ(outline(1)->currentlySelectedTask()->title(), "Beta");
    EXPECT_EQ(context()->undoManager()->undoActionName(), "New Task") << "adding and dropping is one step";
}

TEST_F(CLRShellKeysTest, TypingATitleAndReturnKeepsTheTask)
{
    showWindow();
    press(1, Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), "Buy milk");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    settle();
    EXPECT_EQ(titles(CLRTask::allRootTasks(context())), QStringList{"Buy milk"});
    // Committing the title with Return also saves, leaving no pending changes.
    EXPECT_FALSE(context()->hasChanges());
}

TEST_F(CLRShellKeysTest, PastedLinesBecomeATitleOnOneLine)
{
    showWindow();
    press(1, Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), "To do: ");
    // The pasted text mixes a CRLF, an LF and leading spaces; the expected title has each break
    // with its surrounding spaces turned into one space and the trailing newline gone.
    QGuiApplication::clipboard()->setText(QStringLiteral("Call Bob\r\n  about the invoice\n"));
    QTest::keySequence(QApplication::focusWidget(), QKeySequence::Paste);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    settle();
    EXPECT_EQ(titles(CLRTask::allRootTasks(context())), QStringList{"To do: Call Bob about the invoice"});
}

TEST_F(CLRShellKeysTest, SpaceCompletesTheSelectedTaskAndSaysSo)
{
    CLRTask *alpha = newTask("Alpha");
    showWindow();
    select(1, alpha);

    press(1, Qt::Key_Space);
    EXPECT_TRUE(alpha->isDone());
    // Read without settling, so the message is set while the key is handled.
    EXPECT_EQ(core()->titleLineText(), "Completed!");
}

TEST_F(CLRShellKeysTest, TabAndShiftTabIndentAndOutdent)
{
    CLRTask *alpha = newTask("Alpha", nullptr, 0);
    CLRTask *beta = newTask("Beta", nullptr, 1);
    newTask("Gamma", nullptr, 2);
    showWindow();

    // The first sibling has nothing to go under: nothing changes, but the cue still plays.
    select(1, alpha);
    engine.effects.clear();
    press(1, Qt::Key_Tab);
    EXPECT_EQ(alpha->parent(), nullptr);
    EXPECT_EQ(cues(), QStringList{"Default-TaskPull.caf"});

    select(1, beta);
    press(1, Qt::Key_Tab);
    // Beta, below Alpha, can go under it, and stays selected after moving.
    EXPECT_EQ(beta->parent(), alpha);
    EXPECT_EQ(outline(1)->currentlySelectedTask(), beta);

    engine.effects.clear();
    // Shift+Tab reaches the list as Backtab with Shift held, so both are sent.
    press(1, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(beta->parent(), nullptr);
    EXPECT_EQ(cues(), QStringList{"Default-TaskPut.caf"});
    EXPECT_EQ(titles(CLRTask::allRootTasks(context())), (QStringList{"Alpha", "Beta", "Gamma"}));
}

TEST_F(CLRShellKeysTest, AltTwoShowsDoAndCtrlUpPlacesATaskOneSecondBeforeItsNeighbour)
{
    const QDateTime first = Clock::now().addSecs(3600);
    CLRTask *early = newTask("Early");
    early->setLaterDate(first);
    CLRTask *late = newTask("Late");
    late->setLaterDate(first.addSecs(600));
    showWindow();

    // Alt+2 switches to the Do tab from the Organize list.
    press(1, Qt::Key_2, Qt::AltModifier);
    ASSERT_EQ(core()->currentTab(), 2);
    select(2, late);
    press(2, Qt::Key_Up, Qt::ControlModifier);
    // Ctrl+Up puts Late ahead of Early by giving it a date one second before Early's: first minus
    // one second.
    EXPECT_EQ(late->laterDate(), first.addSecs(-1));
    EXPECT_EQ(outline(2)->currentlySelectedTask(), late);

    // Other Alt keys are swallowed.
    press(2, Qt::Key_4, Qt::AltModifier);
    EXPECT_EQ(core()->currentTab(), 2);
}

TEST_F(CLRShellKeysTest, DeleteAsksFirstUnlessConfirmationIsOffAndUndoBringsTheTaskBack)
{
    CLRTask *alpha = newTask("Alpha", nullptr, 0);
    newTask("Beta", nullptr, 1);
    showWindow();
    select(1, alpha);

    // The alert is found by object name and names the selected task.
    press(1, Qt::Key_Delete);
    auto *alert = window->findChild<QMessageBox *>(QStringLiteral("deleteAlert"));
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(alert->isVisible());
    EXPECT_EQ(alert->text(), "Do you really want to delete: Alpha?");
    buttonTitled(alert, "Delete")->click();
    settle();
    EXPECT_EQ(titles(CLRTask::allRootTasks(context())), QStringList{"Beta"});
    EXPECT_EQ(outline(1)->currentlySelectedTask()->title(), "Beta");

    // With confirmation off, Delete removes Beta at once and no alert is created.
    options.setAskForDeleting(false);
    press(1, Qt::Key_Delete);
    EXPECT_TRUE(CLRTask::allRootTasks(context()).isEmpty());
    EXPECT_EQ(window->findChild<QMessageBox *>(QStringLiteral("deleteAlert")), nullptr);

    ASSERT_TRUE(commands->action("undoMenuItem")->isEnabled());
    // The undo entry is named after the last step, so undoing brings back only Beta.
    EXPECT_EQ(commands->action("undoMenuItem")->text(), "Undo Delete");
    commands->action("undoMenuItem")->trigger();
    settle();
    EXPECT_EQ(titles(CLRTask::allRootTasks(context())), QStringList{"Beta"});
}

TEST_F(CLRShellKeysTest, SnoozeFromTheMenuMovesTheRowUnderItsSection)
{
    CLRTask *alpha = newTask("Alpha");
    showWindow();
    select(1, alpha);
    commands->menuWillOpen();
    ASSERT_TRUE(commands->action("snoozeTomorrow")->isEnabled());

    commands->action("snoozeTomorrow")->trigger();
    settle();
    // The expected date comes from the same time controller the snooze uses, so it follows the
    // same clock and day-start rules.
    EXPECT_EQ(alpha->laterDate(), CLRTimeController::sharedController()->dateWithSnooze(CLRSnoozeTomorrow));
    // A snoozed task leaves the Organize roots at once.
    EXPECT_TRUE(CLRTask::allRootTasks(context()).isEmpty());
    // The Do list was out of sight; it catches up when shown.
    press(1, Qt::Key_2, Qt::AltModifier);
    CLRTaskOutlineModel *doRows = outline(2)->model();
    const QModelIndex row = doRows->indexForTask(alpha);
    ASSERT_TRUE(row.isValid());
    // The row's parent is its section header, whose text is the task's friendly date.
    EXPECT_EQ(row.parent().data().toString(), alpha->doFriendlyDate());
    EXPECT_EQ(alpha->doFriendlyDate(), "Tomorrow");
}

TEST_F(CLRShellKeysTest, TravellingFurtherBackThanTheHistoryOffersTheOldestDay)
{
    CLRTask *done = newTask("Finished");
    done->setCompletedDate(Clock::now().addDays(-2));
    showWindow();

    // Queued because the alert is modal and blocks the trigger; this check runs in the alert's own
    // loop and dismisses it.
    QTimer::singleShot(0, [this] {
        auto *alert = window->findChild<QMessageBox *>(QStringLiteral("travelAlert"));
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->text(), "No tasks so far back in time!");
        buttonTitled(alert, "Okay!")->click();
    });
    commands->action("travelBackInTimeSuperpowerItem1")->trigger();
    settle(700);
    // After the alert is dismissed the Done tab is shown; the longer settle gives the switch time
    // to complete.
    EXPECT_EQ(core()->currentTab(), 3);
}

TEST_F(CLRShellKeysTest, ASecondClickOnTheShownTabTogglesItsDashboard)
{
    showWindow();
    core()->tabClicked(2);
    settle();
    CLRMainListViewController *doList = core()->tabViewController()->doViewController();
    // The first click on a tab that is not shown only switches to it, leaving the dashboard at 60;
    // each later click toggles between 60 and 260.
    EXPECT_EQ(doList->dashboardHeight(), 60);
    core()->tabClicked(2);
    settle(400);
    EXPECT_EQ(doList->dashboardHeight(), 260);
    core()->tabClicked(2);
    settle(400);
    EXPECT_EQ(doList->dashboardHeight(), 60);
}

TEST_F(CLRShellKeysTest, ARowGrowsWhileItsTitleWrapsAndARootHabitGetsItsLine)
{
    CLRTask *plain = newTask("Stretch", nullptr, 1);
    CLRTask *habit = newTask("Stretch", nullptr, 2);
    // All three share one title, so heights differ only by habit status and depth.
    habit->setRecurringType(1);
    CLRTask *subHabit = newTask("Stretch", plain, 0);
    subHabit->setRecurringType(1);
    plain->refreshSubtasksCount();
    showWindow();
    list(1)->expand(outline(1)->model()->indexForTask(plain));
    settle();
    const auto height = [this](CLRTask *task) {
        return list(1)->visualRect(outline(1)->model()->indexForTask(task)).height();
    };
    // A root habit's row has a line more, as high as its caption (12 px) needs.
    QFont caption = QApplication::font();
    caption.setPixelSize(12);
    EXPECT_GE(height(habit) - height(plain), QFontMetrics(caption).height());
    // A habit below the root gets no extra line.
    EXPECT_EQ(height(subHabit), height(plain));

    press(1, Qt::Key_Return);
    const QModelIndex row = outline(1)->selectedIndex();
    const int oneLine = list(1)->visualRect(row).height();
    QTest::keyClicks(QApplication::focusWidget(),
                     QString(40, QLatin1Char('w')) + " " + QString(40, QLatin1Char('w')));
    settle();
    EXPECT_GT(list(1)->visualRect(row).height(), oneLine);
}
