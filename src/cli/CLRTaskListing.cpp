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

void collectIdentifiers(const std::vector<CLRListingRow> &rows, QStringList &identifiers)
{
    for (const CLRListingRow &row : rows) {
        identifiers << row.task.uniqueIdentifier;
        collectIdentifiers(row.children, identifiers);
    }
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

// Grouped as the app's lists group them.
std::vector<CLRListingSection> sections(const CLRFetchRequest &request,
                                        const CLRFetchedResultsController::Sectioning &sectioning,
                                        CLRManagedObjectContext *context)
{
    std::vector<CLRCliTaskLine::Shown> rows;
    context->forEachRecord(scanning(request), listedKeys, [&](const CLRTaskRecord &task) {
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
    std::vector<std::size_t> sizes(result.size());
    for (const qsizetype section : sectionOfRow)
        ++sizes[static_cast<std::size_t>(section)];
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i].rows.reserve(sizes[i]);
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

QStringList identifiers(const std::vector<CLRListingSection> &sections)
{
    QStringList identifiers;
    for (const CLRListingSection &section : sections)
        collectIdentifiers(section.rows, identifiers);
    return identifiers;
}

} // namespace CLRTaskListing
