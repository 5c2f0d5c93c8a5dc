#pragma once

class CLRTask;

// Moving a task one place up or down in a list, past the task shown next to it.
namespace TaskOrdering {
// Moves `task` past `neighbour`, the task listed just above it (direction < 0) or just
// below it (direction > 0) on the tab's list. Organize, and subtasks on any list, keep
// the order the user gave: the two swap places when they are siblings, and nothing
// moves past the ends of a parent's children. Do and Done sort their root tasks by
// date: the task takes a date a second past the neighbour's (Done runs newest first).
void movePast(CLRTask &task, CLRTask &neighbour, int tab, int direction);
} // namespace TaskOrdering
