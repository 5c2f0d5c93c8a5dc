/*
 * Converts the whole store to and from JSON. dump fetches every task in identifier order and
 * writes each non-null column by name, turning task references into the other task's identifier.
 * restore first parses and checks the whole document: known fields, value types, present and
 * unique identifiers, references that resolve and parent chains without loops. Only then does it
 * write, in two passes. The first pass sets every task's plain values with its references cleared,
 * inserting missing tasks. The second sets the references, so a reference to a task later in the
 * dump finds it already inserted.
 */
#include "cli/CLRTaskDump.h"

#include "cli/CLRCliDates.h"
#include "cli/CLRCliError.h"
#include "model/CLRManagedObjectContext.h"
#include "model/CLRTask.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace CLRTaskDump {
namespace {

// dump writes this version, and parse accepts only this value.
constexpr int dumpVersion = 1;

QString tr(const char *text)
{
    return QCoreApplication::translate("CLRTaskDump", text);
}

// The key's enum value is its index into a CLRTask::Values.
std::size_t slot(CLRTaskKey key)
{
    return static_cast<std::size_t>(key);
}

// A reference is stored as a number and looked up as a task; when no such task exists the result
// is null, which dump then leaves out.
QJsonValue toJson(const CLRTaskColumn &c, const QVariant &value, CLRManagedObjectContext *context)
{
    switch (c.kind) {
    case CLRValueKind::Text:
        return value.toString();
    case CLRValueKind::Date:
        return CLRCliDates::toIso(value.toDateTime(), true);
    case CLRValueKind::Integer:
        return value.toInt();
    case CLRValueKind::Real:
        return value.toDouble();
    case CLRValueKind::Boolean:
        return value.toBool();
    case CLRValueKind::TaskReference: {
        const CLRTask *other = context->existingTask(value.toLongLong());
        return other ? QJsonValue(other->uniqueIdentifier()) : QJsonValue();
    }
    }
    return {};
}

// A task of the dump, checked: its values, with references still as identifiers.
using DumpedTask = CLRTask::Values;

// Tasks are counted from 1 in messages: index 2 is reported as "Task 3".
[[noreturn]] void fail(qsizetype index, const QString &message)
{
    throw CLRCliError(tr("Task %1 of the dump: %2").arg(index + 1).arg(message));
}

// References stay strings here and are checked later by checkReferences. The Date and Integer
// cases end in their own failure, while the other kinds break to the common wrong-type message.
QVariant fromJson(const CLRTaskColumn &c, const QJsonValue &json, qsizetype index)
{
    const QString field = QLatin1String(c.name);
    switch (c.kind) {
    case CLRValueKind::Text:
    case CLRValueKind::TaskReference:
        if (json.isString())
            return json.toString();
        break;
    case CLRValueKind::Date:
        if (json.isString()) {
            // Dates keep their milliseconds and are stored in UTC, whatever offset the text
            // carried.
            const QDateTime date = QDateTime::fromString(json.toString(), Qt::ISODateWithMs);
            if (date.isValid())
                return date.toUTC();
        }
        fail(index, tr("\"%1\" is not an ISO 8601 date.").arg(field));
    case CLRValueKind::Integer:
        if (json.isDouble()) {
            const double number = json.toDouble();
            // The number must be whole and fit an int: 3.0 gives 3, while 3.5 or 1e10 fails.
            if (std::trunc(number) == number && number >= std::numeric_limits<int>::min() &&
                number <= std::numeric_limits<int>::max())
                return static_cast<int>(number);
        }
        fail(index, tr("\"%1\" is not a whole number.").arg(field));
    case CLRValueKind::Real:
        if (json.isDouble())
            return json.toDouble();
        break;
    case CLRValueKind::Boolean:
        if (json.isBool())
            return json.toBool();
        break;
    }
    fail(index, tr("\"%1\" has the wrong type.").arg(field));
}

// Names are matched exactly, including case; a name that matches no column gives null.
const CLRTaskColumn *columnNamed(const QString &name)
{
    for (const CLRTaskColumn &c : CLRTaskColumns) {
        if (name == QLatin1String(c.name))
            return &c;
    }
    return nullptr;
}

// Looks up a task by uniqueIdentifier, fetching at most one.
CLRTask *storedTask(const QString &identifier, CLRManagedObjectContext *context)
{
    CLRFetchRequest request;
    request.predicate =
        CLRPredicate::compare(CLRTaskKey::UniqueIdentifier, CLRPredicate::Operator::Equal, identifier);
    request.fetchLimit = 1;
    return context->executeFetchRequest(request).first();
}

std::vector<DumpedTask> parse(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // A null document means the bytes did not parse; the message carries Qt's reason and byte
    // offset.
    if (document.isNull())
        throw CLRCliError(
            tr("The dump is not JSON: %1 (at byte %2).").arg(error.errorString()).arg(error.offset));
    const QJsonObject root = document.object();
    if (!document.isObject() || root.value(QLatin1String("version")) != QJsonValue(dumpVersion) ||
        !root.value(QLatin1String("tasks")).isArray())
        throw CLRCliError(tr("The dump must be an object with \"version\": 1 and a \"tasks\" array."));
    const QJsonArray tasks = root.value(QLatin1String("tasks")).toArray();
    std::vector<DumpedTask> result;
    result.reserve(static_cast<std::size_t>(tasks.size()));
    QSet<QString> identifiers;
    for (qsizetype i = 0; i < tasks.size(); ++i) {
        if (!tasks.at(i).isObject())
            fail(i, tr("not an object."));
        const QJsonObject object = tasks.at(i).toObject();
        DumpedTask task;
        for (auto field = object.begin(); field != object.end(); ++field) {
            const CLRTaskColumn *c = columnNamed(field.key());
            if (!c)
                fail(i, tr("unknown field \"%1\".").arg(field.key()));
            // A JSON null is treated like an absent field, and the slot stays empty.
            if (!field.value().isNull())
                task[slot(c->key)] = fromJson(*c, field.value(), i);
        }
        // Every task needs an identifier, and none may appear twice in the dump.
        const QString identifier = task[slot(CLRTaskKey::UniqueIdentifier)].toString();
        if (identifier.isEmpty())
            fail(i, tr("no \"uniqueIdentifier\"."));
        if (identifiers.contains(identifier))
            fail(i, tr("\"%1\" appears twice.").arg(identifier));
        identifiers.insert(identifier);
        result.push_back(std::move(task));
    }
    return result;
}

QString identifierOf(const DumpedTask &task)
{
    return task[slot(CLRTaskKey::UniqueIdentifier)].toString();
}

QString referenceOf(const DumpedTask &task, CLRTaskKey key)
{
    return task[slot(key)].toString();
}

// Every reference names a task of the dump or of the store, and no task ends up
// among its own ancestors.
void checkReferences(const std::vector<DumpedTask> &tasks, CLRManagedObjectContext *context)
{
    // Maps each identifier in the dump to its position.
    QHash<QString, qsizetype> inDump;
    for (std::size_t i = 0; i < tasks.size(); ++i)
        inDump.insert(identifierOf(tasks[i]), static_cast<qsizetype>(i));
    // A task in the dump takes its parent from the dump, since restore will write that parent; any
    // other task takes its parent from the store.
    auto parentOf = [&](const QString &identifier) -> QString {
        if (const qsizetype at = inDump.value(identifier, -1); at >= 0)
            return referenceOf(tasks[static_cast<std::size_t>(at)], CLRTaskKey::Parent);
        const CLRTask *stored = storedTask(identifier, context);
        const CLRTask *parent = stored ? stored->parent() : nullptr;
        return parent ? parent->uniqueIdentifier() : QString();
    };
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const qsizetype index = static_cast<qsizetype>(i);
        for (CLRTaskKey key : {CLRTaskKey::Parent, CLRTaskKey::RecurringParent}) {
            const QString other = referenceOf(tasks[i], key);
            // A reference must name a task in the dump or in the store.
            if (!other.isEmpty() && !inDump.contains(other) && !storedTask(other, context))
                fail(index, tr("\"%1\" names no task: %2.").arg(QLatin1String(column(key).name), other));
        }
        // The walk climbs parents while remembering each one, and stops at an empty parent or a
        // repeat. For example, with A under B and B under A: seen {A}, up B, then parentOf(B) is
        // A, which is already seen, so it fails.
        QSet<QString> seen{identifierOf(tasks[i])};
        for (QString up = referenceOf(tasks[i], CLRTaskKey::Parent); !up.isEmpty(); up = parentOf(up)) {
            if (seen.contains(up))
                fail(index, tr("its parents lead back to itself."));
            seen.insert(up);
        }
    }
}

} // namespace

// Writes each task's non-null columns under the column names, as one array under "version" and
// "tasks".
QJsonObject dump(CLRManagedObjectContext *context)
{
    // In identifier order, so the same store always gives the same text.
    CLRFetchRequest all;
    all.sortDescriptors = {{CLRTaskKey::UniqueIdentifier, true}};
    QJsonArray tasks;
    for (const CLRTask *task : context->executeFetchRequest(all).toList()) {
        QJsonObject object;
        for (const CLRTaskColumn &c : CLRTaskColumns) {
            const QVariant value = task->value(c.key);
            if (value.isNull())
                continue;
            // A reference whose task no longer exists becomes null and is left out.
            if (const QJsonValue json = toJson(c, value, context); !json.isNull())
                object.insert(QLatin1String(c.name), json);
        }
        tasks << object;
    }
    return {{QStringLiteral("version"), dumpVersion}, {QStringLiteral("tasks"), tasks}};
}

qsizetype restore(const QByteArray &json, CLRManagedObjectContext *context)
{
    // Both checks run before any write, so a fault found here leaves the store unchanged.
    const std::vector<DumpedTask> tasks = parse(json);
    checkReferences(tasks, context);
    // Nothing has changed so far; from here on every value is known to be good.
    std::vector<CLRTask *> restored;
    restored.reserve(tasks.size());
    for (const DumpedTask &dumped : tasks) {
        CLRTask::Values values = dumped;
        // References are cleared in the first pass because their targets may not be inserted yet.
        values[slot(CLRTaskKey::Parent)] = QVariant();
        values[slot(CLRTaskKey::RecurringParent)] = QVariant();
        // An existing task with this identifier is updated; otherwise a new one is inserted with
        // the values.
        CLRTask *task = storedTask(identifierOf(dumped), context);
        if (!task)
            task = context->insertNewTask(values);
        // Also clears what insertion filled in and the dump leaves out.
        for (const CLRTaskColumn &c : CLRTaskColumns)
            task->setValue(c.key, values[slot(c.key)]);
        restored.push_back(task);
    }
    // By this pass every referenced task was already in the store or was inserted above, and an
    // empty reference clears the field.
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        for (CLRTaskKey key : {CLRTaskKey::Parent, CLRTaskKey::RecurringParent}) {
            const QString other = referenceOf(tasks[i], key);
            const CLRTask *target = other.isEmpty() ? nullptr : storedTask(other, context);
            restored[i]->setValue(key, target ? QVariant(target->objectID()) : QVariant());
        }
    }
    // The count covers updated and inserted tasks alike.
    return static_cast<qsizetype>(tasks.size());
}

} // namespace CLRTaskDump
