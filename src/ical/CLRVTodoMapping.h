#pragma once

#include "ical/CLRVTodo.h"

class CLRTask;

// A task as its VTODO item carries it, on the thread of the task's context.
namespace CLRVTodoMapping {

// Every stored field except the links, which become UIDs: the parent's (or
// the one the task still waits for) and, on a habit's copy, the habit's.
CLRVTodo fromTask(const CLRTask *task);

} // namespace CLRVTodoMapping
