// Text import, the first-launch seed and the recovery of lost cut tasks.
#include "model/CLRTask.h"

#include "base/Clock.h"
#include "base/Resources.h"
#include "model/CLRIndentedText.h"
#include "model/CLRManagedObjectContext.h"
#include "model/CLRSiblingPosition.h"
#include "settings/CLROptionsController.h"
#include "time/CLRSnoozeType.h"
#include "time/CLRTimeController.h"

#include <QFile>
#include <QPointer>

#include <algorithm>
#include <utility>
#include <vector>

namespace {
// Seed roots are named alike on every machine, so the same tutorial task
// synced from two devices is one task.
int initialIdentifierCounter = 0;
} // namespace

QList<CLRTask *> CLRTask::tasksFromString(const QString &text, CLRManagedObjectContext *context,
                                          CLRIndentedText::BlankLines blankLines)
{
    const std::vector<CLRIndentedText::Row> rows = CLRIndentedText::parse(text, blankLines);
    std::vector<CLRTask *> created;
    created.reserve(rows.size());
    QList<CLRTask *> roots;
    for (const CLRIndentedText::Row &row : rows) {
        // One write per task: every value is known before it is inserted.
        Values values;
        values[idx(CLRTaskKey::Title)] = row.title;
        values[idx(CLRTaskKey::VisibleOrder)] = row.position;
        values[idx(CLRTaskKey::SubtasksCount)] = row.childCount;
        if (row.parent >= 0) {
            values[idx(CLRTaskKey::Parent)] = created[static_cast<std::size_t>(row.parent)]->objectID();
        } else {
            values[idx(CLRTaskKey::UniqueIdentifier)] =
                QStringLiteral("initial-%1").arg(++initialIdentifierCounter);
        }
        created.push_back(context->insertNewTask(values));
        if (row.parent < 0)
            roots << created.back();
    }
    return roots;
}

qsizetype CLRTask::importIndentedText(const QString &text, CLRManagedObjectContext *context,
                                      CLRIndentedText::BlankLines blankLines, QString *error)
{
    const std::vector<CLRIndentedText::Row> rows = CLRIndentedText::parse(text, blankLines);
    // After every root already there.
    int rootPosition = CLRSiblingPosition::afterLast(nullptr, context);
    const bool written = context->writeInBulk(
        [&](const CLRManagedObjectContext::BulkPut &put) {
            std::vector<qint64> ids(rows.size());
            std::generate(ids.begin(), ids.end(), &CLRManagedObjectContext::newObjectID);
            std::vector<int> rootPositions(rows.size());
            for (std::size_t i = 0; i < rows.size(); ++i)
                rootPositions[i] = rows[i].parent < 0 ? rootPosition++ : 0;
            for (const std::size_t i : CLRManagedObjectContext::inIdOrder(ids)) {
                const CLRIndentedText::Row &row = rows[i];
                Values values;
                values[idx(CLRTaskKey::Title)] = row.title;
                values[idx(CLRTaskKey::VisibleOrder)] = row.parent >= 0 ? row.position : rootPositions[i];
                values[idx(CLRTaskKey::SubtasksCount)] = row.childCount;
                if (row.parent >= 0)
                    values[idx(CLRTaskKey::Parent)] = ids[static_cast<std::size_t>(row.parent)];
                put(ids[i], false, CLRManagedObjectContext::withNewTaskDefaults(std::move(values)));
            }
        },
        error);
    return written ? static_cast<qsizetype>(rows.size()) : -1;
}

QList<CLRTask *> CLRTask::tasksFromFile(const QString &resourceName, CLRManagedObjectContext *context)
{
    QFile file(Resources::localizedPath(resourceName, QStringLiteral("txt")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return tasksFromString(QString::fromUtf8(file.readAll()), context);
}

namespace {

// The tutorial's tasks get the same identifiers on every device, so a second
// device that syncs unites its tutorial with the first one's instead of adding a copy.
// Walked with a list of its own, as every walk of the tree is.
void giveTutorialIdentifiers(const QList<CLRTask *> &roots, const QString &prefix,
                             CLRManagedObjectContext *context)
{
    std::vector<std::pair<QList<CLRTask *>, QString>> pending{{roots, prefix}};
    while (!pending.empty()) {
        const auto [tasks, parentIdentifier] = std::move(pending.back());
        pending.pop_back();
        for (qsizetype i = 0; i < tasks.size(); ++i) {
            const QString identifier = QStringLiteral("%1-%2").arg(parentIdentifier).arg(i + 1);
            tasks[i]->setUniqueIdentifier(identifier);
            pending.emplace_back(CLRTask::subtasks(tasks[i], context), identifier);
        }
    }
}

} // namespace

void CLRTask::fillIfEmpty(CLRManagedObjectContext *mainContext)
{
    // Whether this is the first launch is decided now: the app records the
    // visit before the queued seeding runs.
    if (!mainContext->collaborators().options->firstAppLaunch())
        return;
    QPointer<CLRManagedObjectContext> guard(mainContext);
    mainContext->enqueue([guard] {
        if (!guard || allTasksCount(guard) > 0)
            return;
        auto child = guard->newChildContext();
        const QList<CLRTask *> organize = tasksFromFile(QStringLiteral("initOrganize"), child.get());
        const QDateTime verySoon =
            guard->collaborators().time->dateWithSnooze(CLRSnoozeVerySoon, Clock::now());
        const QList<CLRTask *> toDo = tasksFromFile(QStringLiteral("initDo"), child.get());
        for (CLRTask *task : toDo)
            task->setLaterDate(verySoon);
        const QDateTime yesterday = Clock::now().addDays(-1);
        const QList<CLRTask *> done = tasksFromFile(QStringLiteral("initDone"), child.get());
        for (CLRTask *task : done)
            task->setCompletedDate(yesterday);
        giveTutorialIdentifiers(organize, QStringLiteral("NIVRA-TUTORIAL-ORGANIZE"), child.get());
        giveTutorialIdentifiers(toDo, QStringLiteral("NIVRA-TUTORIAL-DO"), child.get());
        giveTutorialIdentifiers(done, QStringLiteral("NIVRA-TUTORIAL-DONE"), child.get());
        child->save();
    });
}

void CLRTask::removeAbandonedNewTask(CLRManagedObjectContext *mainContext)
{
    CLROptionsController *options = mainContext->collaborators().options;
    const QString pending = options->pendingNewTask();
    if (pending.isEmpty())
        return;
    options->setPendingNewTask(QString());
    CLRFetchRequest request;
    request.predicate =
        CLRPredicate::compare(CLRTaskKey::UniqueIdentifier, CLRPredicate::Operator::Equal, pending);
    for (CLRTask *task : mainContext->executeFetchRequest(request).toList()) {
        if (task->title().isEmpty())
            task->remove();
    }
}

void CLRTask::recoverLostReordered(CLRManagedObjectContext *mainContext)
{
    // Roots and subtasks apart: each half is a range of its own index, where one
    // query over all tasks reads every row at each launch.
    bool found = false;
    for (const CLRPredicate &level :
         {CLRPredicate::isNull(CLRTaskKey::Parent), CLRPredicate::isNotNull(CLRTaskKey::Parent)}) {
        CLRFetchRequest request;
        request.predicate = level && CLRPredicate::compare(CLRTaskKey::VisibleOrder,
                                                           CLRPredicate::Operator::GreaterOrEqual, cutMarker);
        request.sortDescriptors = {{CLRTaskKey::VisibleOrder, true}};
        for (CLRTask *task : mainContext->executeFetchRequest(request).toList()) {
            placeTask(task, task->parent(), 0, mainContext);
            found = true;
        }
    }
    if (found)
        mainContext->save();
}
