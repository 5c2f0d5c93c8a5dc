#include "cli/CLRTaskListing.h"

#include "model/CLRFetchedResultsController.h"
#include "model/CLRManagedObjectContext.h"
#include "model/CLRTask.h"

#include <unordered_map>

namespace CLRTaskListing {
namespace {

// What a listing prints of a task, and the parent that places it.
const std::vector<CLRTaskKey> listedKeys = {
    CLRTaskKey::Title,          CLRTaskKey::UniqueIdentifier, CLRTaskKey::LaterDate,
    CLRTaskKey::CompletedDate,  CLRTaskKey::Parent,           CLRTaskKey::RecurringType,
    CLRTaskKey::RecurringTimes, CLRTaskKey::RecurringEvery,   CLRTaskKey::RecurringDays};

struct Child
{
    qint64 id;
    CLRCliTaskLine::Shown task;
};
using Children = std::unordered_map<qint64, std::vector<Child>>;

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
        CLRTask::listedSubtasksFetchRequest(), listedKeys, [&](const CLRTaskRecord &child) {
            children[*child.parentID()].push_back({child.objectID(), CLRCliTaskLine::Shown::of(child)});
        });
    CLRListingSection section;
    context->forEachRecord(CLRTask::allRootTasksFetchRequest(), listedKeys, [&](const CLRTaskRecord &root) {
        section.rows.push_back(tree(root.objectID(), CLRCliTaskLine::Shown::of(root), children));
    });
    return section;
}

// Grouped as the app's lists group them.
std::vector<CLRListingSection> sections(const CLRFetchRequest &request,
                                        const CLRFetchedResultsController::Sectioning &sectioning,
                                        CLRManagedObjectContext *context)
{
    std::vector<CLRCliTaskLine::Shown> rows;
    context->forEachRecord(request, listedKeys, [&](const CLRTaskRecord &task) {
        rows.push_back(CLRCliTaskLine::Shown::of(task));
    });
    QStringList names;
    const bool byLaterDate = sectioning.dateKey == CLRTaskKey::LaterDate;
    const QVector<qsizetype> sectionOfRow = sectioning.group(
        static_cast<qsizetype>(rows.size()),
        [&](qsizetype row) {
            const CLRCliTaskLine::Shown &task = rows[static_cast<std::size_t>(row)];
            return byLaterDate ? task.laterDate : task.completedDate;
        },
        names);
    std::vector<CLRListingSection> result;
    for (const QString &name : names)
        result.push_back({name, {}});
    for (std::size_t i = 0; i < rows.size(); ++i)
        result[static_cast<std::size_t>(sectionOfRow.at(static_cast<qsizetype>(i)))].rows.push_back(
            {std::move(rows[i]), {}});
    return result;
}

} // namespace

std::vector<CLRListingSection> build(CLRTab tab, CLRManagedObjectContext *context)
{
    switch (tab) {
    case CLRTabOrganize:
        return {organize(context)};
    case CLRTabDo:
        return sections(CLRTask::doFetchRequest(), CLRFetchedResultsController::doSections(), context);
    case CLRTabDone:
        return sections(CLRTask::doneFetchRequest(), CLRFetchedResultsController::doneSections(), context);
    }
    return {};
}

} // namespace CLRTaskListing
