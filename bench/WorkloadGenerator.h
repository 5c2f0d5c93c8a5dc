#pragma once

#include <QDateTime>
#include <QString>

#include <random>
#include <vector>

class CLRManagedObjectContext;

// Fills a store with a deterministic task workload: about 40 % Organize, 35 % Do
// and 25 % Done, 30 % subtasks nested up to four levels below a root, dense
// sibling positions (Organize roots too, however many), cached child counts,
// Do dates over the coming weeks, Done dates over the past months and a few
// habits. The same seed gives the same tasks; only the store's internal row
// ids differ from run to run.
class WorkloadGenerator
{
public:
    // Bump when the generated tasks change, so cached stores are made afresh.
    static constexpr int version = 2;

    explicit WorkloadGenerator(int taskCount, quint64 seed = 20260310);

    // Inserts the tasks through the context, as the app's own operations would;
    // the caller saves.
    void fill(CLRManagedObjectContext *context);
    // The same tree as an import reads it: one line a task, children below
    // their parent in their positions, four spaces a level. No dates.
    QString indentedText();

private:
    enum class List { Organize, Do, Done };
    struct PlannedTask
    {
        int parent; // index into the plan; -1 for a root task
        int level;  // 0 for a root task
        List list;
        int visibleOrder;
        int subtasksCount;
    };

    void plan(int taskCount);
    List anyList();
    int pickParent(int before);
    bool chance(double probability);
    qint64 between(qint64 low, qint64 high);
    QString title();
    QString uuid();
    QDateTime minutesFromNow(qint64 low, qint64 high, int step);

    std::mt19937_64 m_random;
    std::vector<PlannedTask> m_plan;
    QDateTime m_now;
};
