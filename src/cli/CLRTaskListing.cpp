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

// Every row, children after their parent.
template <typename Rows, typename Visit> void forEachRow(Rows &rows, const Visit &visit)
{
    for (auto &row : rows) {
        visit(row);
        forEachRow(row.children, visit);
    }
}

void addShortIds(CLRListingSections &sections, CLRManagedObjectContext *context)
{
    QStringList identifiers;
    for (const CLRListingSection &section : sections)
        forEachRow(section.rows, [&](const CLRListingRow &row) { identifiers << row.task.uniqueIdentifier; });
    const std::vector<qsizetype> lengths = CLRShortIdentifiers::lengths(context, identifiers);
    auto length = lengths.begin();
    for (CLRListingSection &section : sections)
        forEachRow(section.rows, [&](CLRListingRow &row) { row.shortIdLength = *length++; });
}

CLRListingRow tree(qint64 id, CLRCliTaskLine::Shown task, Children &children)
{
    CLRListingRow row{std::move(task), {}};
    if (const auto found = children.find(id); found != children.end()) {
        for (Child &child : found->second)
            row.children.push_back(tree(child.id, std::move(child.task), children));
    }
    return row;
}

// The root tasks with every listed child under them: two queries, whatever the depth.
CLRListingSection organize(CLRManagedObjectContext *context)
{
    Children children;
    context->forEachRecord(
        scanning(CLRTask::listedSubtasksFetchRequest()), listedKeys, [&](const CLRTaskRecord &child) {
            children[*child.parentID()].push_back({child.objectID(), CLRCliTaskLine::Shown::of(child)});
        });
    CLRListingSection section;
    context->forEachRecord(
        scanning(CLRTask::allRootTasksFetchRequest()), listedKeys, [&](const CLRTaskRecord &root) {
            section.rows.push_back(tree(root.objectID(), CLRCliTaskLine::Shown::of(root), children));
        });
    return section;
}

// Grouped as the app's lists group them, each row put straight into its section.
CLRListingSections sections(const CLRFetchRequest &request,
                            const CLRFetchedResultsController::Sectioning &sectioning,
                            CLRManagedObjectContext *context)
{
    CLRListingSections result;
    CLRSectionGrouping grouping(sectioning.labeller());
    const bool byLaterDate = sectioning.dateKey == CLRTaskKey::LaterDate;
    context->forEachRecord(scanning(request), listedKeys, [&](const CLRTaskRecord &task) {
        CLRCliTaskLine::Shown shown = CLRCliTaskLine::Shown::of(task);
        const auto section =
            static_cast<std::size_t>(grouping.add(byLaterDate ? shown.laterDate : shown.completedDate));
        if (section == result.size())
            result.push_back({grouping.names().constLast(), {}});
        result[section].rows.push_back({std::move(shown), {}});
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
            result = sections(CLRTask::doFetchRequest(), CLRFetchedResultsController::doSections(), context);
            break;
        case CLRTabDone:
            result =
                sections(CLRTask::doneFetchRequest(), CLRFetchedResultsController::doneSections(), context);
            break;
        }
        addShortIds(result, context);
    });
    return result;
}

} // namespace CLRTaskListing
