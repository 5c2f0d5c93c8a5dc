#pragma once

class CLRManagedObjectContext;
class CLRTask;

// Where tasks added from outside the window (the command line, a restored
// backup) go among their siblings: after every one of them.
namespace CLRSiblingPosition {
// One more than the highest position a child of the parent (null: a root task)
// holds, 0 when it has none; cut tasks do not count. A single indexed look-up,
// where counting the listed siblings reads every one.
int afterLast(const CLRTask *parent, CLRManagedObjectContext *context);
} // namespace CLRSiblingPosition
