#pragma once

#include "ical/CLRVTodo.h"

#include <vector>

class CLRManagedObjectContext;

// Brings VTODO items into a store by UID: an item whose UID a task holds
// updates that task, any other becomes a new task keeping the UID. Parents
// come from RELATED-TO: a parent neither in the items nor in the store leaves
// the task at the root, waiting (pendingParent) until that parent arrives.
namespace CLRICalImport {

struct Result
{
    qsizetype created = 0;
    qsizetype updated = 0;
};

// The items against each other and the store, before anything changes: every
// UID usable (CLRICalIdentity), one item per UID, none differing from another
// or a stored one only in case, no task among its own ancestors. A
// CLRICalError names the first fault.
void check(const std::vector<CLRVTodo> &items, CLRManagedObjectContext *context);
// check(), then the changes; an item without a position goes after its
// siblings, in the order other clients keep. The caller saves.
Result apply(const std::vector<CLRVTodo> &items, CLRManagedObjectContext *context);

} // namespace CLRICalImport
