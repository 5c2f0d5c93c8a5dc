#pragma once

class CLRManagedObjectContext;

// Where the command line puts new root tasks: after every root of the store.
namespace CLRRootPosition {
// One more than the highest position a root task holds (0 in an empty store); a
// single indexed look-up, where counting the Organize roots reads every one.
int afterLast(CLRManagedObjectContext *context);
} // namespace CLRRootPosition
