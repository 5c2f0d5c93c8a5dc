#pragma once

#include "cli/CLRCliTaskLine.h"
#include "model/CLRTab.h"

#include <QString>
#include <QStringView>

#include <deque>
#include <vector>

class CLRManagedObjectContext;

// A tab as the app shows it: Organize as one unnamed section of root tasks with
// the children listed under each; Do and Done as runs of rows under their
// section names (doFriendlyDate, doneFriendlyDate), in the lists' own order.
// Read in one query per kind of row, without task objects.
struct CLRListingRow
{
    CLRCliTaskLine::Shown task;
    std::vector<CLRListingRow> children;
    qsizetype shortIdLength = 0;

    QStringView shortId() const { return QStringView(task.uniqueIdentifier).left(shortIdLength); }
};

struct CLRListingSection
{
    QString name;
    // Grown block by block: a list of tens of thousands of rows is never moved.
    std::deque<CLRListingRow> rows;
};

// Sections never move as more are added (their rows could only be copied).
using CLRListingSections = std::deque<CLRListingSection>;

namespace CLRTaskListing {
// With the short id of every row, children included.
CLRListingSections build(CLRTab tab, CLRManagedObjectContext *context);
} // namespace CLRTaskListing
