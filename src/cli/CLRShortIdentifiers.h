#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class CLRManagedObjectContext;
class CLRTask;

// Short ids: the shortest prefix of a task's uniqueIdentifier that no other
// task's identifier starts with, at least four characters (the whole
// identifier when it is shorter or another identifier extends it).
class CLRShortIdentifiers
{
public:
    static constexpr int minimumLength = 4;

    // For listing many tasks: one pass over the store's identifiers in order
    // finds the short ids of those given.
    CLRShortIdentifiers(CLRManagedObjectContext *context, const QStringList &identifiers);
    QString shortId(const QString &identifier) const;

    // One task, from its two neighbours in identifier order.
    static QString shortId(const CLRTask *task);
    // The tasks an id typed by the user names: the task with exactly that
    // identifier, else those whose identifier starts with it (at least four
    // characters; the same text in upper case when none does). At most two:
    // more than one is ambiguous.
    static QList<CLRTask *> matching(const QString &id, CLRManagedObjectContext *context);

private:
    static QString prefix(const QString &identifier, const QString &before, const QString &after);

    QHash<QString, QString> m_shortIds;
};
