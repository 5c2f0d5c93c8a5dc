#pragma once

#include "ical/CLRVTodo.h"

// The three-way merge of one task: the copy both sides last agreed on (the
// base), this store's copy and the collection's.
namespace CLRSyncMerge {

// The position another client gave the item: it wrote its own sort order and
// left Nivra's (which Nivra always writes equal to it) behind or out.
bool hasForeignPosition(const CLRVTodo &item);
// Whether two copies say the same in every field sync carries.
bool sameContent(const CLRVTodo &a, const CLRVTodo &b);
// Field by field: a field changed on one side since the base takes that side;
// changed on both (or no base, as on the first attach), the side with the
// later modifiedDate wins it, the collection's on a tie. The result's
// modifiedDate is the later of the two. A winning foreign position comes out
// as no position of Nivra's own with the other client's sort order.
CLRVTodo merge(const CLRVTodo *base, const CLRVTodo &local, const CLRVTodo &remote);

} // namespace CLRSyncMerge
