#include "support/StoreFixture.h"

#include "model/CLRTab.h"
#include "model/TaskOrdering.h"

#include <QTimeZone>

#include <ostream>

// Roots A, B, C in that order; B holds B1 and B2. Every task has a distinct Do and
// Done date, written below as seconds from a fixed moment.
class TaskOrderingTest : public StoreFixture
{
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        CLRTask *b = newTask("B", nullptr, 1);
        const QList<CLRTask *> all{newTask("A", nullptr, 0), b, newTask("C", nullptr, 2), newTask("B1", b, 0),
                                   newTask("B2", b, 1)};
        for (CLRTask *task : all) {
            tasks.insert(task->title(), task);
            const int seconds = 100 * int(tasks.size());
            task->setLaterDate(base.addSecs(seconds));
            task->setCompletedDate(base.addSecs(-seconds));
        }
    }
    // Every task as "title order later completed", in fixture order.
    QString snapshot() const
    {
        QStringList lines;
        for (const char *title : {"A", "B", "C", "B1", "B2"}) {
            const CLRTask *task = tasks.value(QLatin1String(title));
            lines << QStringLiteral("%1 %2 %3 %4")
                         .arg(task->title())
                         .arg(task->visibleOrder())
                         .arg(base.secsTo(task->laterDate()))
                         .arg(base.secsTo(task->completedDate()));
        }
        return lines.join(QStringLiteral(", "));
    }

    const QDateTime base{QDate(2026, 3, 10), QTime(10, 0), QTimeZone::utc()};
    QHash<QString, CLRTask *> tasks;
};

struct MoveCase
{
    const char *name;
    int tab;
    const char *task;
    const char *neighbour; // shown next to it in the direction it moves
    int direction;
    const char *after;
    friend void PrintTo(const MoveCase &c, std::ostream *os) { *os << c.name; }
};

constexpr const char *untouched = "A 0 100 -100, B 1 200 -200, C 2 300 -300, B1 0 400 -400, B2 1 500 -500";

class TaskOrderingTableTest : public TaskOrderingTest, public ::testing::WithParamInterface<MoveCase>
{
};

TEST_P(TaskOrderingTableTest, MovesPastTheNeighbourAsTheListSortsAndChangesNothingElse)
{
    const MoveCase &c = GetParam();
    ASSERT_EQ(snapshot(), QLatin1String(untouched));
    TaskOrdering::movePast(*tasks.value(QLatin1String(c.task)), *tasks.value(QLatin1String(c.neighbour)),
                           c.tab, c.direction);
    EXPECT_EQ(snapshot(), QLatin1String(c.after));
}

INSTANTIATE_TEST_SUITE_P(
    Moves, TaskOrderingTableTest,
    ::testing::Values(
        // Organize keeps the user's order: siblings swap places, whatever their dates.
        MoveCase{"OrganizeUpSwapsWithTheSiblingAbove", CLRTabOrganize, "B", "A", -1,
                 "A 1 100 -100, B 0 200 -200, C 2 300 -300, B1 0 400 -400, B2 1 500 -500"},
        MoveCase{"OrganizeDownSwapsWithTheSiblingBelow", CLRTabOrganize, "B", "C", 1,
                 "A 0 100 -100, B 2 200 -200, C 1 300 -300, B1 0 400 -400, B2 1 500 -500"},
        MoveCase{"OrganizeSubtasksSwap", CLRTabOrganize, "B2", "B1", -1,
                 "A 0 100 -100, B 1 200 -200, C 2 300 -300, B1 1 400 -400, B2 0 500 -500"},
        // Past the ends of a parent's children the next row is no sibling: nothing moves.
        MoveCase{"OrganizeFirstChildUpStopsAtItsParent", CLRTabOrganize, "B1", "B", -1, untouched},
        MoveCase{"OrganizeLastChildDownStopsAtTheNextRoot", CLRTabOrganize, "B2", "C", 1, untouched},
        MoveCase{"OrganizeRootUpStopsAtTheOpenTaskAbove", CLRTabOrganize, "C", "B2", -1, untouched},
        // Do and Done sort their root tasks by date: the task's own date moves.
        MoveCase{"DoRootUpGoesASecondBeforeTheNeighbour", CLRTabDo, "C", "B", -1,
                 "A 0 100 -100, B 1 200 -200, C 2 199 -300, B1 0 400 -400, B2 1 500 -500"},
        MoveCase{"DoRootDownGoesASecondAfterTheNeighbour", CLRTabDo, "A", "B", 1,
                 "A 0 201 -100, B 1 200 -200, C 2 300 -300, B1 0 400 -400, B2 1 500 -500"},
        // Done runs newest first.
        MoveCase{"DoneRootUpGoesASecondAfterTheNeighbour", CLRTabDone, "C", "B", -1,
                 "A 0 100 -100, B 1 200 -200, C 2 300 -199, B1 0 400 -400, B2 1 500 -500"},
        MoveCase{"DoneRootDownGoesASecondBeforeTheNeighbour", CLRTabDone, "A", "B", 1,
                 "A 0 100 -201, B 1 200 -200, C 2 300 -300, B1 0 400 -400, B2 1 500 -500"},
        // Subtasks keep their parent's order on every list, and their dates.
        MoveCase{"DoSubtasksSwap", CLRTabDo, "B1", "B2", 1,
                 "A 0 100 -100, B 1 200 -200, C 2 300 -300, B1 1 400 -400, B2 0 500 -500"},
        MoveCase{"DoneSubtasksSwap", CLRTabDone, "B2", "B1", -1,
                 "A 0 100 -100, B 1 200 -200, C 2 300 -300, B1 1 400 -400, B2 0 500 -500"},
        MoveCase{"DoFirstChildUpStopsAtItsParent", CLRTabDo, "B1", "B", -1, untouched},
        MoveCase{"DoneLastChildDownStopsAtTheNextRoot", CLRTabDone, "B2", "C", 1, untouched}),
    [](const ::testing::TestParamInfo<MoveCase> &info) { return std::string(info.param.name); });
