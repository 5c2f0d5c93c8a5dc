#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

class SqliteDatabase;

// What sync remembers in the store beside the tasks: for each synced item its
// name in the collection, its version tag and the copy both sides last agreed
// on (the base of the three-way merge); the tasks changed since the last step;
// the sync token. Nothing here is ever synced itself.
class CLRSyncBookkeeping
{
public:
    struct Item
    {
        QString name;
        QByteArray etag;
        QByteArray base; // the iCalendar text last synced
    };

    explicit CLRSyncBookkeeping(SqliteDatabase &db) : m_db(db) {}

    // From now on every insert, update and delete of a task is noted (also by
    // other processes writing the store). False when the store refused.
    bool startTracking();
    // Forgets everything sync knew and stops noting changes (opting out).
    bool forget();

    QHash<QString, Item> items() const; // by UID
    bool putItem(const QString &uid, const Item &item);
    bool removeItem(const QString &uid);

    // The tasks changed since the last step, by UID, and the mark to clear them by.
    QStringList changedSince(qint64 *mark) const;
    // Clears the changes noted up to the mark; later ones stay for the next step.
    bool clearChanges(qint64 mark);
    // Tasks that have never been synced.
    QStringList unsyncedTasks() const;

    QString value(const QString &key) const;
    bool setValue(const QString &key, const QString &value);

private:
    SqliteDatabase &m_db;
};
