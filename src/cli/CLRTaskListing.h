#pragma once

#include "cli/CLRCliTaskLine.h"
#include "model/CLRTab.h"

#include <QString>
#include <QStringView>

#include <deque>

class CLRManagedObjectContext;

// A tab as the app shows it: Organize as one unnamed section of root tasks with
// the children listed under each; Do and Done as runs of rows under their
// section names (doFriendlyDate, doneFriendlyDate), in the lists' own order.
// Read in one query per kind of row, without task objects. A section's rows
// stand in reading order, each subtask after its parent and its parent's
// earlier subtasks: a chain of any length is walked without recursion.
struct CLRListingRow
{
    CLRCliTaskLine::Shown task;
    int depth = 0; // 0 for a row of the list, one more per level of subtasks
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
// The Organize tab's one section, without short ids.
CLRListingSection organizeTree(CLRManagedObjectContext *context);
} // namespace CLRTaskListing
