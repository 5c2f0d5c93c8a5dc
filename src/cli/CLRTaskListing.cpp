#include "cli/CLRTaskListing.h"

#include "model/CLRFetchedResultsController.h"
#include "model/CLRManagedObjectContext.h"
#include "model/CLRTask.h"

namespace CLRTaskListing {
namespace {

CLRListingRow tree(CLRTask *task)
{
    CLRListingRow row{task, {}};
    for (CLRTask *child : task->arrangedChildren())
        row.children.push_back(tree(child));
    return row;
}

// Grouped as the app's lists group them.
std::vector<CLRListingSection> sections(CLRFetchRequest (*request)(),
                                        CLRFetchedResultsController::Sectioning sectioning,
                                        CLRManagedObjectContext *context)
{
    CLRFetchedResultsController results(request, context, sectioning);
    results.performFetch();
    std::vector<CLRListingSection> result;
    for (const CLRFetchedResultsController::Section &section : results.sections()) {
        result.push_back({section.name, {}});
        for (qint64 id : section.objectIDs)
            result.back().rows.push_back({context->existingTask(id), {}});
    }
    return result;
}

} // namespace

std::vector<CLRListingSection> build(CLRTab tab, CLRManagedObjectContext *context)
{
    switch (tab) {
    case CLRTabOrganize: {
        CLRListingSection organize;
        for (CLRTask *root : CLRTask::allRootTasks(context))
            organize.rows.push_back(tree(root));
        return {organize};
    }
    case CLRTabDo:
        return sections(&CLRTask::doFetchRequest, CLRFetchedResultsController::doSections(), context);
    case CLRTabDone:
        return sections(&CLRTask::doneFetchRequest, CLRFetchedResultsController::doneSections(), context);
    }
    return {};
}

} // namespace CLRTaskListing
