#pragma once

#include "model/CLRFetchedResultsController.h"

#include <optional>

class CLRFetchResult;
class CLRManagedObjectContext;

// What the window needs before it can show the three lists: the app's own list
// queries, fetched a page at a time as the tabs fetch them, with the head rows of
// Do, Organize and Done materialised and the section names Do and Done group them by.
class ListHeads
{
public:
    // Rows of a list head: what a window shows before any scrolling.
    static constexpr int headRows = 50;

    // Returns the number of rows read.
    static int read(CLRManagedObjectContext *context);
    // The first page of a list, as a tab fetches it.
    static CLRFetchResult head(CLRManagedObjectContext *context,
                               CLRFetchedResultsController::RequestFactory request,
                               std::optional<CLRFetchedResultsController::Sectioning> sectioning);
};
