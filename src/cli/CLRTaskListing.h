#pragma once

#include "model/CLRTab.h"

#include <QString>

#include <vector>

class CLRManagedObjectContext;
class CLRTask;

// A tab as the app shows it: Organize as one unnamed section of root tasks with
// the children listed under each; Do and Done as runs of rows under their
// section names (doFriendlyDate, doneFriendlyDate), in the lists' own order.
struct CLRListingRow
{
    CLRTask *task = nullptr;
    std::vector<CLRListingRow> children;
};

struct CLRListingSection
{
    QString name;
    std::vector<CLRListingRow> rows;
};

namespace CLRTaskListing {
std::vector<CLRListingSection> build(CLRTab tab, CLRManagedObjectContext *context);
}
