#include "ListHeads.h"

#include "model/CLRManagedObjectContext.h"
#include "model/CLRTask.h"

namespace {
using TaskText = QString (CLRTask::*)() const;

int readHead(const CLRFetchResult &result, TaskText read)
{
    int rows = 0;
    for (qsizetype i = 0; i < ListHeads::shownRows(result); ++i)
        rows += (result.at(i)->*read)().isEmpty() ? 0 : 1;
    return rows;
}
} // namespace

qsizetype ListHeads::shownRows(const CLRFetchResult &result)
{
    return qMin(result.size(), headRows);
}

int ListHeads::read(CLRManagedObjectContext *context)
{
    return readHead(CLRTask::doTasks(context), &CLRTask::doFriendlyDate) +
           readHead(context->executeFetchRequest(CLRTask::allRootTasksFetchRequest()), &CLRTask::title) +
           readHead(context->executeFetchRequest(CLRTask::doneFetchRequest()), &CLRTask::doneFriendlyDate);
}
