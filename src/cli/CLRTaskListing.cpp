#include "cli/CLRTaskListing.h"

#include "cli/CLRShortIdentifiers.h"
#include "model/CLRFetchedResultsController.h"
#include "model/CLRManagedObjectContext.h"
#include "model/CLRSectionGrouping.h"
#include "model/CLRTask.h"

#include <unordered_map>

namespace CLRTaskListing {
namespace {

// What a listing prints of a task, and the parent that places it.
const std::vector<CLRTaskKey> listedKeys = {
    CLRTaskKey::Title,          CLRTaskKey::UniqueIdentifier, CLRTaskKey::LaterDate,
    CLRTaskKey::CompletedDate,  CLRTaskKey::Parent,           CLRTaskKey::RecurringType,
    CLRTaskKey::RecurringTimes, CLRTaskKey::RecurringEvery,   CLRTaskKey::RecurringDays};

// A listing reads a large share of the store.
CLRFetchRequest scanning(CLRFetchRequest request)
{
    request.scansTable = true;
    return request;
}

struct Child
{
    qint64 id;
    CLRCliTaskLine::Shown task;
};
using Children = std::unordered_map<qint64, std::vector<Child>>;

void addShortIds(CLRListingSections &sections, CLRManagedObjectContext *context)
{
    QStringList identifiers;
    for (const CLRListingSection &section : sections) {
        for (const CLRListingRow &row : section.rows)
            identifiers << row.task.uniqueIdentifier;
    }
    const std::vector<qsizetype> lengths = CLRShortIdentifiers::lengths(context, identifiers);
    auto length = lengths.begin();
    for (CLRListingSection &section : sections) {
        for (CLRListingRow &row : section.rows)
            row.shortIdLength = *length++;
    }
}

// The root with every listed task under it, in reading order; the tasks still
// to list on each level are held here rather than on the call stack.
void appendTree(qint64 id, CLRCliTaskLine::Shown task, Children &children, std::deque<CLRListingRow> &rows)
{
    struct Level
    {
        std::vector<Child> *tasks;
        std::size_t next = 0;
    };
    std::vector<Level> open;
    const auto openChildrenOf = [&](qint64 parent) {
        if (const auto found = children.find(parent); found != children.end())
            open.push_back({&found->second});
    };
    rows.push_back({std::move(task)});
    openChildrenOf(id);
    while (!open.empty()) {
        Level &level = open.back();
        if (level.next == level.tasks->size()) {
            open.pop_back();
            continue;
        }
        Child &child = (*level.tasks)[level.next++];
        rows.push_back({std::move(child.task), static_cast<int>(open.size())});
        openChildrenOf(child.id);
    }
}

// The root tasks with every listed child under them: two queries, whatever the depth.
CLRListingSection organize(CLRManagedObjectContext *context)
{
    Children children;
    context->forEachRecord(
        scanning(CLRTask::listedSubtasksFetchRequest(context->collaborators())), listedKeys, [&](const CLRTaskRecord &child) {
            children[*child.parentID()].push_back({child.objectID(), CLRCliTaskLine::Shown::of(child)});
        });
    CLRListingSection section;
    context->forEachRecord(
        scanning(CLRTask::allRootTasksFetchRequest(context->collaborators())), listedKeys, [&](const CLRTaskRecord &root) {
            appendTree(root.objectID(), CLRCliTaskLine::Shown::of(root), children, section.rows);
        });
    return section;
}

// Grouped as the app's lists group them, each row put straight into its section.
CLRListingSections sections(const CLRFetchRequest &request,
                            const CLRFetchedResultsController::Sectioning &sectioning,
                            CLRManagedObjectContext *context)
{
    CLRListingSections result;
    CLRSectionGrouping grouping(sectioning.labeller(context->collaborators()));
    const bool byLaterDate = sectioning.dateKey == CLRTaskKey::LaterDate;
    context->forEachRecord(scanning(request), listedKeys, [&](const CLRTaskRecord &task) {
        CLRCliTaskLine::Shown shown = CLRCliTaskLine::Shown::of(task);
        const auto section =
            static_cast<std::size_t>(grouping.add(byLaterDate ? shown.laterDate : shown.completedDate));
        if (section == result.size())
            result.push_back({grouping.names().constLast(), {}});
        result[section].rows.push_back({std::move(shown)});
    });
    return result;
}

} // namespace

CLRListingSections build(CLRTab tab, CLRManagedObjectContext *context)
{
    CLRListingSections result;
    // Several queries, one state of the store, whatever another process commits meanwhile.
    context->readConsistently([&] {
        switch (tab) {
        case CLRTabOrganize:
            result.push_back(organize(context));
            break;
        case CLRTabDo:
            result = sections(CLRTask::doFetchRequest(context->collaborators()), CLRFetchedResultsController::doSections(), context);
            break;
        case CLRTabDone:
            result = sections(CLRTask::doneFetchRequest(context->collaborators()),
                              CLRFetchedResultsController::doneSections(), context);
            break;
        }
        addShortIds(result, context);
    });
    return result;
}

CLRListingSection organizeTree(CLRManagedObjectContext *context)
{
    CLRListingSection result;
    context->readConsistently([&] { result = organize(context); });
    return result;
}

} // namespace CLRTaskListing
