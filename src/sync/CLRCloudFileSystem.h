#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

// One item of the collection: its name in the collection ("<UID>.ics" for the
// items Nivra writes; other clients choose their own), its version tag and,
// once fetched, its iCalendar text.
struct CLRCloudItem
{
    QString name;
    QByteArray etag;
    QByteArray data;
};

// What changed in the collection since a sync token.
struct CLRCloudListing
{
    QHash<QString, QByteArray> changed; // name -> etag, added or changed since the token
    QStringList removed;                // names gone since the token
    // True when `changed` lists every item (no token, or the back end cannot
    // list increments): a name known before and not listed is gone.
    bool complete = false;
    QString token; // pass it to the next list()
};

// The place the store syncs through: a CalDAV task collection or a vdir
// folder. Calls block and throw CLRCloudError; the engine calls them from one
// thread at a time (a worker thread in the app, the main thread in `nivra sync`).
class CLRCloudFileSystem
{
public:
    virtual ~CLRCloudFileSystem() = default;

    // For the status line and logs: the server and collection, or the folder.
    virtual QString description() const = 0;
    // Finds the collection; called before the first list() of a step. Makes it
    // only when `mayCreate` (nothing synced yet): a collection that vanished after
    // syncing throws CollectionGone rather than coming back empty, which would
    // read as every task deleted elsewhere.
    virtual void prepare(bool mayCreate) = 0;
    // The changes since `token`; an empty token lists everything. A token the
    // back end no longer accepts throws TokenRejected.
    virtual CLRCloudListing list(const QString &token) = 0;
    // The named items with their data; a name no longer there is left out.
    virtual std::vector<CLRCloudItem> fetch(const QStringList &names) = 0;
    // Writes an item and returns its new etag (empty when the back end did not
    // say; the next listing then reports it). An empty `ifMatch` creates the
    // item and fails if it exists; otherwise the write happens only while the
    // item still has that etag. Either failure throws PreconditionFailed.
    virtual QByteArray put(const QString &name, const QByteArray &data, const QByteArray &ifMatch) = 0;
    // Removes an item while it still has that etag (PreconditionFailed when
    // not); an item already gone is not an error.
    virtual void remove(const QString &name, const QByteArray &ifMatch) = 0;
    // The wipe: removes every item of Nivra's collection or folder.
    virtual void removeAll() = 0;
};
