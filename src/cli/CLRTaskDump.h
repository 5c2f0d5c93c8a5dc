#pragma once

#include <QByteArray>
#include <QJsonObject>

class CLRManagedObjectContext;

// The whole store as JSON, for backup and for moving between machines:
// {"version": 1, "tasks": [...]}, each task an object of the entity's stored
// fields by name (absent ones left out), dates in ISO 8601 with their UTC
// offset and milliseconds, parent and recurringParent as the other task's
// uniqueIdentifier.
namespace CLRTaskDump {

QJsonObject dump(CLRManagedObjectContext *context);

// Restores a dump: a task whose uniqueIdentifier is already in the store is
// updated to the dump's fields, any other is inserted with every field and its
// identity; tasks the dump does not name are left alone. The whole dump is
// checked first: a CLRCliError names the first fault and nothing has changed.
// Returns the number of tasks restored; the caller saves.
qsizetype restore(const QByteArray &json, CLRManagedObjectContext *context);

} // namespace CLRTaskDump
