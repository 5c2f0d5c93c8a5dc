#pragma once

#include "cli/CLRCliTaskLine.h"
#include "model/CLRTab.h"

#include <QString>
#include <QStringList>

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
};

struct CLRListingSection
{
    QString name;
    std::vector<CLRListingRow> rows;
};

namespace CLRTaskListing {
std::vector<CLRListingSection> build(CLRTab tab, CLRManagedObjectContext *context);
// The uniqueIdentifier of every row, children included.
QStringList identifiers(const std::vector<CLRListingSection> &sections);
} // namespace CLRTaskListing
