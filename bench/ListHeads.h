#pragma once

#include <QtGlobal>

class CLRFetchResult;
class CLRManagedObjectContext;

// What the window needs before it can show the three lists: the app's own list
// queries, with the head rows of Do, Organize and Done materialised and the
// section names Do and Done group them by.
class ListHeads
{
public:
    // Rows of a list head: what a window shows before any scrolling.
    static constexpr qsizetype headRows = 50;

    // Returns the number of rows read.
    static int read(CLRManagedObjectContext *context);
    // The rows a list view shows first: no more than the head.
    static qsizetype shownRows(const CLRFetchResult &result);
};
