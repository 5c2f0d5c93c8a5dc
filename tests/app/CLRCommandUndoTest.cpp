/*
 * Runs the window's commands and checks that each is one undo step, comparing the store's
 * committed rows rather than objects in memory. storedRows reads every task column through its own
 * database connection. The table-driven test takes snapshots before and after a command. One
 * Ctrl+Z must reproduce the first snapshot and one Ctrl+Shift+Z the second, with the expected
 * selection after each. The other tests cover row redraws, emptied titles, undoing a task that
 * left the list, Home/End selection and wrapping of long messages.
 */
#include "ShellFixture.h"

#include "model/CLRUndoManager.h"
#include "model/sqlite/SqliteDatabase.h"

#include <QAction>
#include <QLabel>
#include <QSignalSpy>

#include <functional>
#include <ostream>

// Every command is one step: one Ctrl+Z brings back every value it changed (as
// committed to the store, not only as held in memory), one Ctrl+Shift+Z redoes it.
class CLRCommandUndoTest : public ShellFixture
{
protected:
    // One line per row, every column, as committed.
    std::string storedRows() const
    {
        // A separate connection sees only what was committed, so a command that changed memory
        // without saving shows no difference.
        SqliteDatabase reader;
        EXPECT_TRUE(reader.open(controller->storeURL(), false));
        QStringList rows;
        // The id column first, then every column from CLRTaskColumns, so a change to any stored
        // value alters the snapshot.
        QStringList columns{"id"};
        for (const CLRTaskColumn &c : CLRTaskColumns)
            columns << QLatin1String(c.name);
        SqliteStatementLease all =
            reader.statement(QStringLiteral("SELECT %1 FROM tasks ORDER BY id").arg(columns.join(", ")));
        while (all->step() == 100) { // SQLITE_ROW
            QStringList row;
            for (int column = 0; column < columns.size(); ++column)
                row << all->value(column).toString();
            // Columns joined with '|' and rows with newlines, so a failed comparison prints a
            // readable table.
            rows << row.join(QLatin1Char('|'));
        }
        return rows.join(QLatin1Char('\n')).toStdString();
    }
    void type(const QString &text)
    {
        // Types into whatever editor the previous key press focused, then commits it with Return.
        QTest::keyClicks(QApplication::focusWidget(), text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        settle();
    }
};

// One row of the command table: how to run the command, the undo step name it must register, and
// the selection expected afterwards.
struct CommandCase
{
    const char *name;
    const char *step;   // the Edit menu's name for it
    const char *select; // the task selected first
    std::function<void(CLRCommandUndoTest &)> run;
    // Runs after the selection and before the first snapshot, so its change is part of the
    // baseline and is an undo step of its own.
    std::function<void(CLRCommandUndoTest &)> prepare = {}; // a step of its own, before
    // Selected after the undo and after the redo: the task the command changed, or
    // where the selection goes when that task leaves the list.
    const char *selectedAfterUndo = nullptr;
    const char *selectedAfterRedo = nullptr;
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const CommandCase &c, std::ostream *os)
{
    *os << c.name;
}

// The using-declarations make the fixture's protected helpers public, so the table's lambdas,
// written outside the class, can call them after a static_cast.
class CLRCommandUndoTableTest : public CLRCommandUndoTest, public ::testing::WithParamInterface<CommandCase>
{
public:
    // The fixture's own helpers, for the table's commands.
    using CLRCommandUndoTest::context;
    using CLRCommandUndoTest::press;
    using CLRCommandUndoTest::select;
    using CLRCommandUndoTest::settle;
    using CLRCommandUndoTest::type;
    CLRAppMenuController *menu() const { return commands.get(); }
};

TEST_P(CLRCommandUndoTableTest, OneUndoRestoresEveryValueAndOneRedoDoesItAgain)
{
    const CommandCase &command = GetParam();
    // Turned off so Delete acts at once instead of asking.
    options.setAskForDeleting(false);
    CLRTask *alpha = newTask("Alpha", nullptr, 0);
    CLRTask *beta = newTask("Beta", nullptr, 1);
    newTask("Gamma", beta, 0);
    newTask("Delta", beta, 1);
    // Refreshed after Gamma and Delta were added under Beta.
    beta->refreshSubtasksCount();
    showWindow();
    // Expanding both root tasks puts Gamma and Delta in the list, so they can be selected.
    for (CLRTask *task : {alpha, beta}) // Beta's subtasks in sight
        outline(1)->outlineView()->expand(outline(1)->model()->indexForTask(task));
    // Finds the task by title among all stored tasks; a title that matches none fails the
    // assertions below.
    for (CLRTask *task : context()->executeFetchRequest({}).toList())
        if (task->title() == QLatin1String(command.select))
            select(1, task);
    ASSERT_NE(outline(1)->currentlySelectedTask(), nullptr);
    ASSERT_EQ(outline(1)->currentlySelectedTask()->title(), QLatin1String(command.select));
    if (command.prepare)
        command.prepare(*this);
    const std::string before = storedRows();

    command.run(static_cast<CLRCommandUndoTest &>(*this));
    const std::string after = storedRows();
    // Without a committed change, the undo and redo comparisons would pass trivially.
    ASSERT_NE(after, before) << "the command changed and committed something";
    EXPECT_EQ(context()->undoManager()->undoActionName(), QLatin1String(command.step));

    // Reports "nothing" when no task is selected, so a missing selection prints readably.
    const auto selected = [this] {
        const CLRTask *task = outline(1)->currentlySelectedTask();
        return task ? task->title().toStdString() : std::string("nothing");
    };
    press(1, Qt::Key_Z, Qt::ControlModifier);
    // Undo must restore every committed column of every row, not only the ones the command is
    // known to touch.
    EXPECT_EQ(storedRows(), before);
    if (command.selectedAfterUndo) {
        EXPECT_EQ(selected(), command.selectedAfterUndo);
    }
    press(1, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(storedRows(), after);
    if (command.selectedAfterRedo) {
        EXPECT_EQ(selected(), command.selectedAfterRedo);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, CLRCommandUndoTableTest,
    ::testing::Values(CommandCase{"Add",
                                  "New Task",
                                  "Alpha",
                                  [](CLRCommandUndoTest &t) {
                                      auto &c = static_cast<CLRCommandUndoTableTest &>(t);
                                      c.press(1, Qt::Key_Return);
                                      c.type("Milk");
                                  },
                                  {},
                                  "Beta",
                                  "Milk"},
                      CommandCase{"AddSubtask",
                                  "New Subtask",
                                  "Beta",
                                  [](CLRCommandUndoTest &t) {
                                      auto &c = static_cast<CLRCommandUndoTableTest &>(t);
                                      // Ctrl+Return adds the subtask under Beta. Undo removes it
                                      // and selects Gamma, Beta's first child.
                                      c.press(1, Qt::Key_Return, Qt::ControlModifier);
                                      c.type("Eggs");
                                  },
                                  {},
                                  "Gamma",
                                  "Eggs"},
                      CommandCase{"Indent",
                                  "Indent",
                                  "Beta",
                                  [](CLRCommandUndoTest &t) {
                                      static_cast<CLRCommandUndoTableTest &>(t).press(1, Qt::Key_Tab);
                                  },
                                  {},
                                  "Beta",
                                  "Beta"},
                      CommandCase{"Outdent",
                                  "Outdent",
                                  "Delta",
                                  [](CLRCommandUndoTest &t) {
                                      static_cast<CLRCommandUndoTableTest &>(t).press(1, Qt::Key_Backtab,
                                                                                      Qt::ShiftModifier);
                                  },
                                  {},
                                  "Delta",
                                  "Delta"},
                      CommandCase{"MoveUp",
                                  "Move Up",
                                  "Delta",
                                  [](CLRCommandUndoTest &t) {
                                      static_cast<CLRCommandUndoTableTest &>(t).press(1, Qt::Key_Up,
                                                                                      Qt::ControlModifier);
                                  },
                                  {},
                                  "Delta",
                                  "Delta"},
                      CommandCase{"MoveDown",
                                  "Move Down",
                                  "Alpha",
                                  [](CLRCommandUndoTest &t) {
                                      static_cast<CLRCommandUndoTableTest &>(t).press(1, Qt::Key_Down,
                                                                                      Qt::ControlModifier);
                                  },
                                  {},
                                  "Alpha",
                                  "Alpha"},
                      CommandCase{"Cut",
                                  "Cut",
                                  "Gamma",
                                  [](CLRCommandUndoTest &t) {
                                      auto &c = static_cast<CLRCommandUndoTableTest &>(t);
                                      // Cut is called directly on the task commands. After the
                                      // redo, Gamma is gone and the selection lands on Delta.
                                      c.menu()->taskCommands().cut();
                                      c.settle();
                                  },
                                  {},
                                  "Gamma",
                                  "Delta"},
                      CommandCase{"Paste", "Paste", "Alpha",
                                  [](CLRCommandUndoTest &t) {
                                      auto &c = static_cast<CLRCommandUndoTableTest &>(t);
                                      // Alpha was cut by prepare, so the baseline already holds
                                      // the cut. The paste goes after the last root task, and no
                                      // selection is checked.
                                      c.select(1, CLRTask::allRootTasks(c.context()).last());
                                      c.menu()->taskCommands().paste();
                                      c.settle();
                                  },
                                  [](CLRCommandUndoTest &t) {
                                      auto &c = static_cast<CLRCommandUndoTableTest &>(t);
                                      c.menu()->taskCommands().cut();
                                      c.settle();
                                  }},
                      CommandCase{"Complete",
                                  "Complete",
                                  "Alpha",
                                  [](CLRCommandUndoTest &t) {
                                      // Completing removes Alpha from the list after the redo, so
                                      // Beta is selected; the undo brings Alpha back selected.
                                      static_cast<CLRCommandUndoTableTest &>(t).press(1, Qt::Key_Space);
                                  },
                                  {},
                                  "Alpha",
                                  "Beta"},
                      CommandCase{"Snooze",
                                  "Snooze",
                                  "Alpha",
                                  [](CLRCommandUndoTest &t) {
                                      auto &c = static_cast<CLRCommandUndoTableTest &>(t);
                                      // Triggered through the menu action by its object name,
                                      // since no key is pressed here.
                                      c.menu()->action("snoozeTomorrow")->trigger();
                                      c.settle();
                                  },
                                  {},
                                  "Alpha",
                                  "Beta"},
                      CommandCase{"Delete",
                                  "Delete",
                                  "Beta",
                                  [](CLRCommandUndoTest &t) {
                                      // Deleting Beta leaves Alpha selected after the redo.
                                      static_cast<CLRCommandUndoTableTest &>(t).press(1, Qt::Key_Delete);
                                  },
                                  {},
                                  "Beta",
                                  "Alpha"},
                      CommandCase{"EditTitle",
                                  "Edit Title",
                                  "Alpha",
                                  [](CLRCommandUndoTest &t) {
                                      auto &c = static_cast<CLRCommandUndoTableTest &>(t);
                                      c.press(1, Qt::Key_E, Qt::ControlModifier);
                                      // Ctrl+A selects the old title, so the typed text replaces
                                      // it.
                                      QTest::keyClick(QApplication::focusWidget(), Qt::Key_A,
                                                      Qt::ControlModifier);
                                      c.type("Alpha and Omega");
                                  },
                                  {},
                                  "Alpha",
                                  "Alpha and Omega"}),
    [](const ::testing::TestParamInfo<CommandCase> &info) { return std::string(info.param.name); });

TEST_F(CLRCommandUndoTest, ATitleChangeRedrawsItsRowWithoutResettingTheList)
{
    CLRTask *alpha = newTask("Alpha", nullptr, 0);
    newTask("Beta", nullptr, 1);
    showWindow();
    select(1, alpha);
    QSignalSpy resets(outline(1)->model(), &QAbstractItemModel::modelReset);
    QSignalSpy redrawn(outline(1)->model(), &QAbstractItemModel::dataChanged);

    alpha->setTitle("Alpha, renamed");
    settle();
    // A title change must redraw its row without resetting the model, which would lose the
    // selection.
    EXPECT_EQ(resets.size(), 0);
    ASSERT_EQ(redrawn.size(), 1);
    // The first argument of the one dataChanged signal is the top-left index, which must be
    // Alpha's row.
    EXPECT_EQ(outline(1)->taskForIndex(redrawn.first().first().value<QModelIndex>()), alpha);
    EXPECT_EQ(outline(1)->currentlySelectedTask(), alpha);
}

TEST_F(CLRCommandUndoTest, EmptyingATitleKeepsTheTaskAndItsOldTitle)
{
    CLRTask *beta = newTask("Beta", nullptr, 0);
    newTask("Gamma", beta, 0);
    beta->refreshSubtasksCount();
    showWindow();
    select(1, beta);

    press(1, Qt::Key_E, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    // Backspace after Ctrl+A empties the title before Return commits it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    settle();
    EXPECT_FALSE(beta->isDeleted());
    EXPECT_EQ(beta->title(), "Beta");
    // The task keeps its old title and its child.
    EXPECT_EQ(beta->subtasksCount(), 1);
}

// Undo reaches a task wherever it is: one that left the shown list since is named.
TEST_F(CLRCommandUndoTest, UndoingAChangeToATaskOutOfSightSaysWhatWasUndone)
{
    CLRTask *alpha = newTask("Alpha", nullptr, 0);
    newTask("Beta", nullptr, 1);
    showWindow();
    select(1, alpha);
    press(1, Qt::Key_E, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    type("Alpha, renamed");
    // Completed elsewhere (the command line): not a step of the window's.
    context()->undoManager()->disableUndoRegistration();
    alpha->complete();
    runQueued();
    context()->undoManager()->enableUndoRegistration();
    settle();
    ASSERT_TRUE(alpha->isDone());

    // The undo reaches the rename, even though Alpha is now done and out of the list. The title
    // line names Alpha by its restored title, and the selection stays on Beta.
    press(1, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(alpha->title(), "Alpha");
    EXPECT_EQ(core()->titleLineText(), "Edit Title undone for “Alpha”");
    EXPECT_EQ(outline(1)->currentlySelectedTask()->title(), "Beta");
}

// Home and End select the first and the last task, never a heading.
TEST_F(CLRCommandUndoTest, HomeAndEndAlwaysSelectATask)
{
    const QDateTime now = Clock::now();
    for (const auto &[title, days] :
         {std::pair{"Today", 0}, std::pair{"Tomorrow", 1}, std::pair{"Later", 9}}) {
        CLRTask *task = newTask(title);
        // Each date is its day offset from now plus a minute.
        task->setLaterDate(now.addDays(days).addSecs(60));
    }
    showWindow();
    // Alt+2 switches to tab 2, the list these dates appear in.
    press(1, Qt::Key_2, Qt::AltModifier);
    // Cleared, so End and Home select from nothing.
    list(2)->clearSelection();
    press(2, Qt::Key_End);
    ASSERT_NE(outline(2)->currentlySelectedTask(), nullptr);
    EXPECT_EQ(outline(2)->currentlySelectedTask()->title(), "Later");
    press(2, Qt::Key_Home);
    ASSERT_NE(outline(2)->currentlySelectedTask(), nullptr);
    EXPECT_EQ(outline(2)->currentlySelectedTask()->title(), "Today");
    press(2, Qt::Key_Up);
    // Up from the first task stays on it instead of selecting the heading above.
    EXPECT_EQ(outline(2)->currentlySelectedTask()->title(), "Today")
        << "the heading above takes no selection";
}

// A refusal longer than the title line wraps onto two lines inside it instead of being cut.
TEST_F(CLRCommandUndoTest, ALongMessageFitsTheTitleLine)
{
    showWindow();
    // At the smallest size, the message is wider than the title line.
    window->resize(window->minimumSize());
    settle();
    core()->showImmediateMessage("Can't undo: the task changed elsewhere");
    auto *line = core()->findChild<QLabel *>(QStringLiteral("titleView"));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text(), "Can't undo: the task changed elsewhere");
    // The wrapped text's height at the label's width fits within the label, so no line is cut off.
    EXPECT_LE(line->heightForWidth(line->contentsRect().width()), line->height());
    // The longest word fits the width, so wrapping at word breaks has room.
    EXPECT_LE(QFontMetrics(line->font()).horizontalAdvance("Can't"), line->contentsRect().width());
}
