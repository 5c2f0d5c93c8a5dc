#include "cli/CLRTaskListing.h"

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

std::vector<CLRListingSection> sections(const CLRFetchRequest &request, QString (CLRTask::*name)() const,
                                        CLRManagedObjectContext *context)
{
    std::vector<CLRListingSection> result;
    for (CLRTask *task : context->executeFetchRequest(request).toList()) {
        const QString section = (task->*name)();
        if (result.empty() || result.back().name != section)
            result.push_back({section, {}});
        result.back().rows.push_back({task, {}});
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
        return sections(CLRTask::doFetchRequest(), &CLRTask::doFriendlyDate, context);
    case CLRTabDone:
        return sections(CLRTask::doneFetchRequest(), &CLRTask::doneFriendlyDate, context);
    }
    return {};
}

} // namespace CLRTaskListing
