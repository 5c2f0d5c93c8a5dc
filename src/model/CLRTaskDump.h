#pragma once

#include "model/CLRTask.h"

#include <QByteArray>

#include <stdexcept>
#include <utility>
#include <vector>

class CLRManagedObjectContext;
class QIODevice;

// The whole store as JSON, for backup and for moving between machines:
// {"version": 1, "tasks": [...]}, each task an object of the entity's stored
// fields by name (absent ones left out), dates in ISO 8601 with their UTC
// offset and milliseconds, parent and recurringParent as the other task's
// uniqueIdentifier. The command line's export and import and the window's
// backup entries all go through here.
namespace CLRTaskDump {

// Why a dump was refused: its first fault, worded for the user.
class Refusal : public std::runtime_error
{
public:
    explicit Refusal(const QString &message) : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    QString message() const { return m_message; }

private:
    QString m_message;
};

// The store refused the restore's writes (busy, full, read-only): nothing was written.
class WriteRefused : public Refusal
{
public:
    using Refusal::Refusal;
};

// One task of a dump: the fields it names, parent and recurringParent still as
// identifiers. Only those are held, as most tasks name a handful of fields.
struct Task
{
    std::vector<std::pair<CLRTaskKey, QVariant>> fields;

    // Null for a field the task does not name.
    QVariant value(CLRTaskKey key) const;
};

// A dump read and checked on its own, before any store is touched.
struct Dump
{
    std::vector<Task> tasks;
};

// The dump as indented JSON, written task by task as the store is read, so
// memory does not grow with the store. A value outside what a restore accepts
// (only old or damaged data holds one) is written as the nearest one it
// accepts; a cut task's position is left out, so the restore puts it back
// after its siblings. False when the device refused a write.
bool write(CLRManagedObjectContext *context, QIODevice &out);

// Every field's type, range and form, and one task per identity (also
// ignoring case). A Refusal names the first fault.
// Moved in, the text is freed as soon as it is no longer needed.
Dump read(QByteArray json);
// The dump against the store (null: there is no store yet): references name a
// task of the dump or of the store, no task becomes its own ancestor, and no
// identity differs from a stored one only in case. A Refusal names the first fault.
void check(const Dump &dump, CLRManagedObjectContext *context);
// check(), then: a task whose uniqueIdentifier is already in the store is
// updated to the dump's fields, any other is inserted with every field and its
// identity; tasks the dump does not name are left alone. The dump's tasks go
// after the stored siblings it does not name, in the dump's order, a task
// without a position after those with one; none shares a position with a
// stored sibling. Nothing has changed when it throws.
// Written in bulk and committed at once: nothing is recorded for undo. Returns
// the number of tasks restored; a store that refuses the writes is a WriteRefused.
qsizetype restore(const Dump &dump, CLRManagedObjectContext *context);

} // namespace CLRTaskDump
