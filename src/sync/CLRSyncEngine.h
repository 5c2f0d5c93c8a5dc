#pragma once

#include "ical/CLRVTodo.h"
#include "sync/CLRCloudFileSystem.h"

#include <QCoreApplication>
#include <QSet>

#include <functional>
#include <memory>
#include <optional>

class CLRCoreDataController;
class CLRSyncBookkeeping;

// One sync step between the store and a cloud back end: list what changed on
// both sides since the last step, merge each task field by field against the
// copy both sides last agreed on, write the store's side as one commit, then
// the collection's side item by item, each write conditional on the version
// read. A write another device beat (412) is fetched and merged again; nothing
// either side wrote is lost: an edit against a delete keeps the edit.
//
// Runs on the thread that opened the store, with no other writer in this
// process; blocks on the back end and throws CLRCloudError.
class CLRSyncEngine
{
    Q_DECLARE_TR_FUNCTIONS(CLRSyncEngine)
public:
    struct Summary
    {
        int received = 0;     // tasks added or changed here
        int removedHere = 0;  // tasks deleted here
        int sent = 0;         // items written to the collection
        int removedThere = 0; // items deleted from the collection
        int skipped = 0;      // items of the collection that could not be read
        bool changedStore() const { return received + removedHere > 0; }
    };
    using Progress = std::function<void(double fraction)>;

    CLRSyncEngine(CLRCoreDataController &store, CLRCloudFileSystem &cloud);
    ~CLRSyncEngine();

    Summary step(const Progress &progress = {});
    // Forgets the sync state of the store (opting out); the collection is left alone.
    static bool forget(CLRCoreDataController &store);
    // When the last step went through; invalid when none has.
    static QDateTime lastSync(CLRCoreDataController &store);

private:
    struct Remote
    {
        QString name;
        QByteArray etag;
        QByteArray data;
        CLRVTodo item;
    };
    // What a step does with one task.
    struct Plan
    {
        QString uid;
        std::optional<CLRVTodo> result; // what both sides hold afterwards; none: deleted
        bool writeHere = false;
        bool writeThere = false;
        QString name;       // the item's name in the collection
        QByteArray ifMatch; // empty: the item is new there
        const Remote *remote = nullptr;
    };

    // One round; true when a write to the collection lost a race and the
    // round must run again.
    bool round(Summary &summary, const Progress &progress);
    QHash<QString, Remote> fetchChanged(const CLRCloudListing &listing, const QHash<QString, QString> &uidByName,
                                        Summary &summary);
    std::vector<Plan> plan(const QSet<QString> &uids, const QHash<QString, Remote> &remote,
                           const QSet<QString> &remoteGone);
    void keepParentsSound(std::vector<Plan> &plans);
    void applyHere(std::vector<Plan> &plans, Summary &summary);
    bool writeThere(std::vector<Plan> &plans, Summary &summary, const Progress &progress);

    CLRCoreDataController &m_store;
    CLRCloudFileSystem &m_cloud;
    std::unique_ptr<CLRSyncBookkeeping> m_books;
};
