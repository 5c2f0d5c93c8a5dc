/*
 * Fetches the first page of the Do, Organize and Done lists and counts how many of their rows have
 * text to show.
 */
#include "ListHeads.h"

#include "model/CLRManagedObjectContext.h"
#include "model/CLRTask.h"

namespace {
using TaskText = QString (CLRTask::*)() const;

int readHead(const CLRFetchResult &result, TaskText read)
{
    // Calls the accessor on every fetched row so each one is materialised; rows whose text is
    // empty are read but not counted.
    int rows = 0;
    for (qsizetype i = 0; i < result.size(); ++i)
        rows += (result.at(i)->*read)().isEmpty() ? 0 : 1;
    return rows;
}
} // namespace

CLRFetchResult ListHeads::head(CLRManagedObjectContext *context,
                               CLRFetchedResultsController::RequestFactory request,
                               std::optional<CLRFetchedResultsController::Sectioning> sectioning)
{
    CLRFetchedResultsController results(std::move(request), context, sectioning);
    // Set before performFetch, as a tab sets it, so the fetch is sized to a list head.
    results.setPageRows(headRows);
    results.performFetch();
    return results.fetchedObjects();
}

int ListHeads::read(CLRManagedObjectContext *context)
{
    // Do and Done pass their sectioning and friendly-date text, while Organize passes titles with
    // no sections; the three counts are summed.
    return readHead(head(context, &CLRTask::doFetchRequest, CLRFetchedResultsController::doSections()),
                    &CLRTask::doFriendlyDate) +
           readHead(head(context, &CLRTask::allRootTasksFetchRequest, std::nullopt), &CLRTask::title) +
           readHead(head(context, &CLRTask::doneFetchRequest, CLRFetchedResultsController::doneSections()),
                    &CLRTask::doneFriendlyDate);
}
