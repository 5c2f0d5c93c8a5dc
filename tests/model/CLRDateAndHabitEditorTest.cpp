/*
 * Drives the date and habit editor against a real store, with the clock fixed at a known
 * afternoon. Each test opens the editor on one task and changes its controls. It then checks
 * either the editor's own values or, after accept(), the task's stored date and recurrence fields.
 * The editor holds every change until accept, which writes the date and the rule together as one
 * undo step named Set Date. runQueued() lets queued work reach the task before the task is
 * checked.
 */
#include "support/StoreFixture.h"

#include "model/CLRDateAndHabitEditor.h"
#include "model/CLRUndoManager.h"

#include <QTimeZone>

#include <optional>

namespace {

// Builds a UTC time within one fixed year, so expectations compare exactly with the fixed clock.
QDateTime at(int month, int day, int hour, int minute)
{
    return QDateTime(QDate(2026, month, day), QTime(hour, minute), QTimeZone::utc());
}

// The editor over a real store, on Tuesday 10 March 2026 at 14:00 (UTC), default settings.
class DateAndHabitEditorTest : public StoreFixture
{
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        // Fixing the clock makes "now" and the relative quick choices give the same results on
        // every run.
        env.clock().set(at(3, 10, 14, 0));
        task = newTask("Write report");
        runQueued();
    }
    // Reloads the editor from the task, so each case starts from the task's current fields.
    void open() { editor.setAssociatedTask(task); }

    CLRTask *task = nullptr;
    CLRTimeController time{options};
    // editor is built from time, and members are constructed in declaration order, so time already
    // exists when editor is made.
    CLRDateAndHabitEditor editor{time};
};

TEST_F(DateAndHabitEditorTest, FillsFromTheTask)
{
    struct Case
    {
        const char *name;
        QDateTime laterDate;
        QDateTime selected;
        const char *title = "Write report";
    };
    // A past or empty later date opens at the current time and a future one opens at that date; a
    // leading ! is left out of the title.
    const Case cases[] = {
        {"no date: now", {}, at(3, 10, 14, 0)},
        {"a date already passed: now", at(3, 9, 8, 0), at(3, 10, 14, 0)},
        {"a date ahead: that date", at(3, 12, 18, 0), at(3, 12, 18, 0)},
        {"an important task: titled without its mark", {}, at(3, 10, 14, 0), "!Write report"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        task->setLaterDate(c.laterDate);
        task->setTitle(c.title);
        open();
        EXPECT_EQ(editor.selectedDate(), c.selected);
        EXPECT_FALSE(editor.habitEnabled());
        EXPECT_EQ(editor.howManyString(), "Once");
        EXPECT_EQ(editor.howOftenString(), "Every");
        EXPECT_EQ(editor.titleString(), "Pick a date for: Write report");
        EXPECT_EQ(editor.addNumber(), 1);
        EXPECT_EQ(editor.addTypeNumber(), 2);
    }
}

TEST_F(DateAndHabitEditorTest, AHabitOpensAsItIs)
{
    task->setRecurringType(2);
    task->setRecurringTimes(3);
    task->setRecurringEvery(2);
    // Days are a bit mask: 1 | 4 shows as the first and third weekdays enabled and the rest
    // disabled.
    task->setRecurringDays(1 | 4);
    open();
    EXPECT_TRUE(editor.habitEnabled());
    EXPECT_EQ(editor.everyNumber(), 1);
    EXPECT_EQ(editor.howManyNumber(), 3);
    EXPECT_EQ(editor.howManyString(), "3 times");
    EXPECT_EQ(editor.howOftenNumber(), 2);
    EXPECT_EQ(editor.howOftenString(), "Every 2");
    EXPECT_EQ(editor.weekdaysEnabled(), (std::array<bool, 7>{true, false, true, false, false, false, false}));
}

TEST_F(DateAndHabitEditorTest, TurningTheHabitOnNeverLeavesNoWeekday)
{
    open();
    // Turning the habit on with no weekday chosen enables all seven; with one already chosen, only
    // that one stays on.
    editor.setHabitEnabled(true);
    EXPECT_EQ(editor.weekdaysEnabled(), (std::array<bool, 7>{true, true, true, true, true, true, true}));

    open();
    editor.setWeekdayEnabled(0, true);
    editor.setHabitEnabled(true);
    EXPECT_EQ(editor.weekdaysEnabled(),
              (std::array<bool, 7>{true, false, false, false, false, false, false}));
}

TEST_F(DateAndHabitEditorTest, QuickChoicesAndTheAddButton)
{
    open();
    EXPECT_EQ(CLRDateAndHabitEditor::snoozeMenuItems().size(), 11);
    editor.snoozeChanged(10); // someday: two months ahead, at the day start
    EXPECT_EQ(editor.selectedDate(), at(5, 10, 8, 0));
    // 11 is one past the last menu index (0 to 10), so the selected date is left unchanged.
    editor.snoozeChanged(11); // not in the menu
    EXPECT_EQ(editor.selectedDate(), at(5, 10, 8, 0));

    struct Case
    {
        int amount;
        int unit;
        QDateTime from;
        QDateTime expected;
    };
    const Case cases[] = {
        {3, 1, at(3, 12, 10, 0), at(3, 12, 13, 0)},   // hours
        {90, 0, at(3, 12, 10, 0), at(3, 12, 11, 30)}, // minutes
        {2, 3, at(3, 12, 10, 0), at(3, 26, 10, 0)},   // weeks
        {1, 4, at(1, 31, 10, 0), at(2, 28, 10, 0)},   // a month from the 31st
        {3, 6, at(3, 12, 10, 0), at(3, 12, 10, 0)},   // no such unit
    };
    // Units run minutes 0, hours 1, weeks 3 and months 4, so 2 weeks adds 14 days; unit 6 leaves
    // the date alone, and a month from the 31st clamps to the 28th.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.unit);
        editor.setSelectedDate(c.from);
        editor.setAddNumber(c.amount);
        editor.setAddTypeNumber(c.unit);
        editor.add();
        EXPECT_EQ(editor.selectedDate(), c.expected);
    }
}

TEST_F(DateAndHabitEditorTest, AcceptWritesTheRuleAndTheDate)
{
    struct Case
    {
        const char *name;
        bool habit;
        int every, howOften, howMany;
        std::array<bool, 7> days;
        int storedType, storedEvery, storedTimes, storedDays;
    };
    // In the third case the counts 0 and 1200 are clamped to 1 and 999, and choosing no weekday is
    // stored as all seven bits, 127.
    const Case cases[] = {
        {"habit off keeps what the controls hold",
         false,
         1,
         2,
         3,
         {true, false, false, false, false, false, true},
         0,
         2,
         3,
         1 | 64},
        {"3 times every week on Mon and Wed",
         true,
         1,
         1,
         3,
         {true, false, true, false, false, false, false},
         2,
         1,
         3,
         1 | 4},
        {"counts out of range are bounded", true, 0, 0, 1200, {}, 1, 1, 999, 127},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        open();
        editor.setHowOftenNumber(c.howOften);
        editor.setHowManyNumber(c.howMany);
        editor.setEveryNumber(c.every);
        for (int day = 0; day < 7; ++day)
            editor.setWeekdayEnabled(day, c.days[std::size_t(day)]);
        // The weekdays are set before the habit is turned on, so the rule for an empty weekday
        // choice sees the case's own days.
        if (c.habit)
            editor.setHabitEnabled(true);
        editor.setSelectedDate(at(3, 12, 18, 0));
        editor.accept();
        runQueued();
        // Accept moves the task into the Do list at the chosen date, whatever the habit setting.
        EXPECT_TRUE(task->isDo());
        EXPECT_EQ(task->laterDate(), at(3, 12, 18, 0));
        EXPECT_EQ(task->recurringType(), c.storedType);
        EXPECT_EQ(task->recurringEvery(), c.storedEvery);
        EXPECT_EQ(task->recurringTimes(), c.storedTimes);
        EXPECT_EQ(task->recurringDays(), c.storedDays);
    }
}

TEST_F(DateAndHabitEditorTest, AcceptIsOneUndoStep)
{
    open();
    editor.setHabitEnabled(true);
    editor.setHowManyNumber(3);
    editor.setSelectedDate(at(3, 12, 18, 0));
    editor.accept();
    runQueued();
    CLRUndoManager *undo = context()->undoManager();
    ASSERT_TRUE(undo->canUndo());
    EXPECT_EQ(undo->undoActionName(), "Set Date");
    // A single undo puts the task back in Organize and clears the rule, so the date and the rule
    // were recorded as one step.
    undo->undo();
    runQueued();
    EXPECT_TRUE(task->isOrganize());
    EXPECT_EQ(task->recurringType().value_or(0), 0);
    EXPECT_EQ(task->recurringTimes(), std::nullopt);
    // One step took the rule and the date back together.
    EXPECT_EQ(undo->redoActionName(), "Set Date");
    EXPECT_NE(undo->undoActionName(), "Set Date");
}

TEST_F(DateAndHabitEditorTest, NothingReachesTheTaskBeforeAccept)
{
    open();
    editor.setHabitEnabled(true);
    // The quick choice and add change only the editor's selected date; without accept the task
    // stays in Organize with no rule.
    editor.snoozeChanged(4);
    editor.add();
    runQueued();
    EXPECT_TRUE(task->isOrganize());
    EXPECT_EQ(task->recurringType(), std::nullopt);
}

} // namespace
