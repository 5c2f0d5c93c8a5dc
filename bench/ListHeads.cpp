#include "ListHeads.h"

#include "ListRequests.h"

#include "model/CLRManagedObjectContext.h"
#include "model/CLRTask.h"

int ListHeads::read(CLRManagedObjectContext *context)
{
    int rows = 0;
    const CLRFetchResult doHead = context->executeFetchRequest(ListRequests::doList(ListRequests::headRows));
    for (qsizetype i = 0; i < doHead.size(); ++i)
        rows += doHead.at(i)->doFriendlyDate().isEmpty() ? 0 : 1;
    const CLRFetchResult organizeHead =
        context->executeFetchRequest(ListRequests::organizeRoots(ListRequests::headRows));
    for (qsizetype i = 0; i < organizeHead.size(); ++i)
        rows += organizeHead.at(i)->title().isNull() ? 0 : 1;
    const CLRFetchResult doneHead = context->executeFetchRequest(ListRequests::done(ListRequests::headRows));
    for (qsizetype i = 0; i < doneHead.size(); ++i)
        rows += doneHead.at(i)->doneFriendlyDate().isEmpty() ? 0 : 1;
    return rows;
}
