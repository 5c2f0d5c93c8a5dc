/*
 * Checks how a task's focus and relax elapsed times decide which phase is running. A table-driven
 * suite sets both optional values on a fresh task from StoreFixture and compares focusIsActive
 * with the row. Two further tests cover two things: setting one phase's elapsed time marks the
 * other and saves, and stopIfTop clears a starting date only on the Do top task.
 */
#include "support/StoreFixture.h"

#include <optional>
#include <ostream>

namespace {

// One row: the two elapsed values given to the task (nullopt leaves a value unset) and the phase
// expected.
struct PhaseCase
{
    const char *name;
    std::optional<double> focusElapsed, relaxElapsed;
    bool focusIsActive;
};

// Lets GoogleTest print a row by its name in failure messages instead of dumping its bytes.
void PrintTo(const PhaseCase &c, std::ostream *os)
{
    *os << c.name;
}

// clang-format off
const PhaseCase phaseCases[] = {
    {"NeverTimed",            std::nullopt, std::nullopt, true},
    {"BothZero",              0,    0,    true},
    {"FocusTimed",            1020, -1,   true},
    {"FocusAtStart",          0,    -1,   true},
    {"RelaxTimed",            -1,   120,  false},
    {"RelaxAtStart",          -1,   0,    false},
    {"SnoozedRelax",          -1,   -300, false},
    {"BothMarked",            -1,   -1,   false},
    {"MarkerReadAsWholeSeconds", 30, -1.5, true},
};
// clang-format on

class PhaseTest : public StoreFixture, public ::testing::WithParamInterface<PhaseCase>
{
};

// Across the rows, focusIsActive is false exactly where focusElapsed is -1.
// MarkerReadAsWholeSeconds expects a relax value of -1.5 to leave focus active.
TEST_P(PhaseTest, FocusIsActiveFollowsTheMarker)
{
    const PhaseCase &c = GetParam();
    CLRTask *task = newTask(QStringLiteral("Write the report"));
    task->setFocusElapsed(c.focusElapsed);
    task->setRelaxElapsed(c.relaxElapsed);
    EXPECT_EQ(task->focusIsActive(), c.focusIsActive);
}

INSTANTIATE_TEST_SUITE_P(TaskFocus, PhaseTest, ::testing::ValuesIn(phaseCases),
                         [](const auto &info) { return std::string(info.param.name); });

using CLRTaskFocusTest = StoreFixture;

TEST_F(CLRTaskFocusTest, SettingAPhasesElapsedTimeMarksTheOtherAndSaves)
{
    CLRTask *task = newTask(QStringLiteral("Write the report"));
    task->setElapsedRelax(120.5);
    EXPECT_EQ(task->relaxElapsed(), 120.5);
    EXPECT_EQ(task->focusElapsed(), -1);
    // The new value and the -1 marker are already saved, so nothing is left pending in the
    // context.
    EXPECT_FALSE(context()->hasChanges());
    task->setElapsedFocus(0);
    EXPECT_EQ(task->focusElapsed(), 0);
    EXPECT_EQ(task->relaxElapsed(), -1);
    EXPECT_TRUE(task->focusIsActive());
}

TEST_F(CLRTaskFocusTest, OnlyTheDoTopTaskIsStopped)
{
    const QDateTime started = env.clock().currentDateTime();
    CLRTask *top = newTask(QStringLiteral("Top"));
    // Only the task due an hour ago counts as the Do top task. The one due an hour from now keeps
    // its starting date.
    top->setLaterDate(started.addSecs(-3600));
    CLRTask *later = newTask(QStringLiteral("Later"));
    later->setLaterDate(started.addSecs(3600));
    for (CLRTask *task : {top, later}) {
        task->setFocusStartingDate(started);
        task->stopIfTop();
    }
    EXPECT_FALSE(top->focusStartingDate().isValid());
    EXPECT_EQ(later->focusStartingDate(), started);
}

} // namespace
