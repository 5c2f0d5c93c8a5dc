#pragma once

class CLRCloudFileSystem;
class CLRManagedObjectContext;

// The reminders import over a task list on the user's server: its open items
// become Do tasks, and each leaves the list once the store has committed its
// task, only while nobody changed it since (an item changed meanwhile stays;
// its task is not made twice).
namespace CLRCloudReminders {

// Returns the tasks made. Runs the context's action to its commit. Throws
// CLRCloudError when the list cannot be read.
int take(CLRCloudFileSystem &list, CLRManagedObjectContext *context);

} // namespace CLRCloudReminders
