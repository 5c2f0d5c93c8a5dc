/*
 * Generates a reproducible task workload from a seeded 64-bit Mersenne Twister. The constructor
 * plans the whole tree up front: each task's parent, level, list and sibling order. fill then
 * inserts the planned tasks into a context, drawing titles, identifiers and dates from the same
 * generator. indentedText writes the planned tree as indented lines with freshly drawn titles.
 * Both consume random numbers, so calling one first changes what the other draws. Dates are
 * relative to the clock at fill time, so equal seeds repeat the structure and titles but not the
 * absolute dates.
 */
#include "WorkloadGenerator.h"

#include "base/Clock.h"
#include "model/CLRManagedObjectContext.h"
#include "model/CLRTask.h"

#include <QStringList>
#include <QUuid>

#include <array>

namespace {

// Roots are level 0, so no task goes deeper than level 4, which gives at most five levels.
constexpr int maxLevel = 4;
// Every task after the first becomes a subtask with this probability and a root otherwise.
constexpr double subtaskShare = 0.30;
// A subtask mostly shares its parent's list; otherwise it is drawn like any task,
// which keeps the overall shares at 40 / 35 / 25.
constexpr double inheritListShare = 0.7;
// Subtasks go under one of the most recently made tasks, as people add them.
constexpr int recentParents = 32;
constexpr int habitEvery = 250; // one Do root in this many is a habit

constexpr qint64 minutesPerDay = 24 * 60;
// indentedText indents each level by this many spaces.
constexpr int spacesPerLevel = 4;

const std::array verbs = {"Call",   "Email", "Write",    "Review",  "Buy",     "Fix",      "Plan",
                          "Book",   "Pay",   "Clean",    "Prepare", "Read",    "Update",   "Check",
                          "Send",   "Draft", "Cancel",   "Renew",   "Sort",    "Organise", "Ask about",
                          "Finish", "Print", "Schedule", "Return",  "Pick up", "Test",     "Sketch"};
const std::array objects = {"the quarterly report",
                            "Anna",
                            "the dentist",
                            "groceries",
                            "the bike tyre",
                            "holiday flights",
                            "the electricity bill",
                            "the garage",
                            "slides for Monday",
                            "the lease",
                            "insurance papers",
                            "the backup drive",
                            "birthday present",
                            "the team retro",
                            "tax documents",
                            "the blog post",
                            "kitchen shelves",
                            "the library books",
                            "car service",
                            "the budget sheet",
                            "onboarding notes",
                            "the release checklist",
                            "Marc",
                            "the plumber",
                            "passport photos",
                            "the newsletter",
                            "meeting notes",
                            "the garden hose"};
const std::array qualifiers = {"",        "",           "",          "",         " before Friday",
                               " today",  " next week", " with Tom", " (again)", " for the trip",
                               " online", " at lunch",  " tonight",  " for mum", " - see notes"};

// Indexes the array by the remainder of one 64-bit draw.
template <typename Array> const char *pick(std::mt19937_64 &random, const Array &words)
{
    return words[random() % words.size()];
}

} // namespace

WorkloadGenerator::WorkloadGenerator(int taskCount, quint64 seed) : m_random(seed)
{
    plan(taskCount);
}

bool WorkloadGenerator::chance(double probability)
{
    // The top 53 bits times 2^-53 give a double uniform in [0, 1). So chance(0.3) is true for
    // about 30% of draws, chance(0) is never true and chance(1) is always true.
    return static_cast<double>(m_random() >> 11) * 0x1.0p-53 < probability;
}

qint64 WorkloadGenerator::between(qint64 low, qint64 high)
{
    // Inclusive at both ends, so between(0, 99) yields one of 100 values; high must not be below
    // low.
    return low + static_cast<qint64>(m_random() % static_cast<quint64>(high - low + 1));
}

WorkloadGenerator::List WorkloadGenerator::anyList()
{
    const qint64 percent = between(0, 99);
    // Percent 0 to 39 gives Organize, 40 to 74 gives Do and 75 to 99 gives Done, which is the 40 /
    // 35 / 25 split.
    return percent < 40 ? List::Organize : percent < 75 ? List::Do : List::Done;
}

int WorkloadGenerator::pickParent(int before)
{
    // Picks uniformly among the last min(before, 32) planned tasks. For example, with before = 5
    // the offset is 0 to 4, so the candidate runs from 4 down to 0. Before must be at least 1,
    // which plan guarantees.
    const int candidate = before - 1 - static_cast<int>(between(0, qMin(before, recentParents) - 1));
    const PlannedTask &task = m_plan[static_cast<std::size_t>(candidate)];
    // A candidate already at maxLevel has level above 0 and therefore a parent; choosing that
    // parent keeps the new child at maxLevel.
    return task.level < maxLevel ? candidate : task.parent;
}

void WorkloadGenerator::plan(int taskCount)
{
    m_plan.reserve(static_cast<std::size_t>(taskCount));
    // One next-order counter per list, so the roots of each list are numbered 0, 1, 2 on their
    // own.
    std::array<int, 3> rootsPerList = {0, 0, 0};
    for (int i = 0; i < taskCount; ++i) {
        // The first task is always a root, since pickParent needs an earlier task to choose from.
        if (i == 0 || !chance(subtaskShare)) {
            const List list = anyList();
            // A root has no parent (-1) and level 0, takes the next order among its list's roots
            // and has no subtasks yet.
            m_plan.push_back({-1, 0, list, rootsPerList[static_cast<std::size_t>(list)]++, 0});
            continue;
        }
        const int parent = pickParent(i);
        // The reserve above stops m_plan from reallocating, and above is read before the new entry
        // is added.
        PlannedTask &above = m_plan[static_cast<std::size_t>(parent)];
        const List list = chance(inheritListShare) ? above.list : anyList();
        // Sibling order counts per parent, not per list, so a parent's subtasks are numbered 0, 1,
        // 2 whatever list each is in.
        m_plan.push_back({parent, above.level + 1, list, above.subtasksCount++, 0});
    }
}

QString WorkloadGenerator::title()
{
    const QString text = QStringLiteral("%1 %2%3").arg(QLatin1String(pick(m_random, verbs)),
                                                       QLatin1String(pick(m_random, objects)),
                                                       QLatin1String(pick(m_random, qualifiers)));
    // About 3% of titles start with an exclamation mark.
    return chance(0.03) ? QLatin1Char('!') + text : text;
}

QString WorkloadGenerator::uuid()
{
    const quint64 high = m_random();
    const quint64 low = m_random();
    // Version 4, variant 1, like the identifiers the store makes itself.
    const QUuid id(static_cast<uint>(high >> 32), static_cast<ushort>(high >> 16),
                   static_cast<ushort>((high & 0x0fff) | 0x4000),
                   static_cast<uchar>(((low >> 56) & 0x3f) | 0x80), static_cast<uchar>(low >> 48),
                   static_cast<uchar>(low >> 40), static_cast<uchar>(low >> 32),
                   static_cast<uchar>(low >> 24), static_cast<uchar>(low >> 16), static_cast<uchar>(low >> 8),
                   static_cast<uchar>(low));
    return id.toString(QUuid::WithoutBraces).toUpper();
}

QDateTime WorkloadGenerator::minutesFromNow(qint64 low, qint64 high, int step)
{
    // Divides both bounds by the step, draws, then multiplies back. For example, minutesFromNow(5,
    // 720, 5) draws 1 to 144 and gives 5 to 720 minutes, all on five-minute marks.
    return m_now.addSecs(between(low / step, high / step) * step * 60);
}

void WorkloadGenerator::fill(CLRManagedObjectContext *context)
{
    // One clock reading serves every task, so all dates are relative to the same instant.
    m_now = Clock::now();
    std::vector<CLRTask *> made;
    made.reserve(m_plan.size());
    // Counts Do roots only, so every 250th Do root becomes a habit.
    int doRoots = 0;
    for (const PlannedTask &planned : m_plan) {
        CLRTask *task = context->insertNewTask();
        made.push_back(task);
        task->setUniqueIdentifier(uuid());
        task->setTitle(title());
        // Made before any of its scheduling or completion.
        task->setCreatedDate(minutesFromNow(-400 * minutesPerDay, -181 * minutesPerDay, 1));
        if (planned.parent >= 0)
            task->setParent(made[static_cast<std::size_t>(planned.parent)]);
        task->setVisibleOrder(planned.visibleOrder);
        // Only tasks with planned subtasks get a count set; the others keep the default.
        if (planned.subtasksCount > 0)
            task->setSubtasksCount(planned.subtasksCount);
        switch (planned.list) {
        case List::Organize:
            // About 30% of Organize tasks get a modified date within the last 90 days.
            if (chance(0.3))
                task->setModifiedDate(minutesFromNow(-90 * minutesPerDay, 0, 1));
            break;
        case List::Do:
            // A few overdue, some later today, most over the next six weeks, on
            // five-minute marks so equal dates fall back on the tie-breaks.
            task->setLaterDate(chance(0.1)    ? minutesFromNow(-2 * minutesPerDay, 0, 5)
                               : chance(0.15) ? minutesFromNow(5, 12 * 60, 5)
                                              : minutesFromNow(12 * 60, 42 * minutesPerDay, 5));
            task->setModifiedDate(minutesFromNow(-60 * minutesPerDay, 0, 1));
            if (planned.parent < 0 && ++doRoots % habitEvery == 0) {
                task->setRecurringType(static_cast<int>(between(1, 3)));
                task->setRecurringEvery(1);
                task->setRecurringTimes(1);
                // Half the habits get a nonzero days value and half get zero.
                task->setRecurringDays(chance(0.5) ? 0x1f : 0);
            }
            break;
        case List::Done: {
            // Completed within the last 180 days and modified at that same moment.
            const QDateTime completed = minutesFromNow(-180 * minutesPerDay, 0, 1);
            task->setCompletedDate(completed);
            task->setModifiedDate(completed);
            break;
        }
        }
    }
}

QString WorkloadGenerator::indentedText()
{
    std::vector<std::vector<int>> children(m_plan.size());
    std::vector<int> pending; // what is still to be written, the next line last
    // Walking backwards pushes each child list and the roots last-first, so popping from the back
    // yields the first root first.
    for (int i = static_cast<int>(m_plan.size()) - 1; i >= 0; --i) {
        const int parent = m_plan[static_cast<std::size_t>(i)].parent;
        (parent < 0 ? pending : children[static_cast<std::size_t>(parent)]).push_back(i);
    }
    QString text;
    while (!pending.empty()) {
        const auto at = static_cast<std::size_t>(pending.back());
        pending.pop_back();
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        // Titles are drawn anew rather than reusing fill's. A level-2 task is indented by eight
        // spaces.
        text += QString(m_plan[at].level * spacesPerLevel, QLatin1Char(' ')) + title();
        // Children were collected last first, so the first child comes out next.
        pending.insert(pending.end(), children[at].begin(), children[at].end());
    }
    return text;
}
