#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

class CLRManagedObjectContext;
class CLRTask;

// Short ids: the shortest prefix of a task's uniqueIdentifier that no other
// task's identifier starts with, at least four characters (the whole
// identifier when it is shorter or another identifier extends it).
namespace CLRShortIdentifiers {

constexpr int minimumLength = 4;

// For listing many tasks: one pass over the store's identifiers in order finds
// the length of each given identifier's short id, returned in the order given.
std::vector<qsizetype> lengths(CLRManagedObjectContext *context, const QStringList &identifiers);

// One task, from its two neighbours in identifier order.
QString shortId(const CLRTask *task);
// The tasks an id typed by the user names: the task with exactly that
// identifier, else those whose identifier starts with it (at least four
// characters; the same text in upper case when none does). At most two:
// more than one is ambiguous.
QList<CLRTask *> matching(const QString &id, CLRManagedObjectContext *context);

} // namespace CLRShortIdentifiers
