#pragma once

#include "sync/CLRCloudFileSystem.h"
#include "sync/caldav/CLRCalDavAccount.h"
#include "sync/caldav/CLRCalDavDiscovery.h"
#include "sync/caldav/CLRCalDavSession.h"

#include <QCoreApplication>

// A CalDAV task list (RFC 4791) as the place the store syncs through: items
// listed with sync-collection (RFC 6578, or by comparing ETags where the
// server lacks it), fetched with calendar-multiget, written with If-Match or
// If-None-Match so a write never overwrites another device's.
class CLRCalDavFileSystem : public CLRCloudFileSystem
{
    Q_DECLARE_TR_FUNCTIONS(CLRCalDavFileSystem)

public:
    // The list Nivra makes when the account names none.
    static QString defaultCollectionName() { return QStringLiteral("Nivra"); }

    explicit CLRCalDavFileSystem(const CLRCalDavAccount &account, int timeoutMs = 30000);

    // The account's task lists, for the user to choose from.
    std::vector<CLRCalDavCollection> taskCollections();
    // The collection in use; empty before prepare().
    QUrl collection() const { return m_collection; }

    QString description() const override;
    void prepare(bool mayCreate) override;
    CLRCloudListing list(const QString &token) override;
    std::vector<CLRCloudItem> fetch(const QStringList &names) override;
    QByteArray put(const QString &name, const QByteArray &data, const QByteArray &ifMatch) override;
    // An empty `ifMatch` removes the item whatever its version.
    void remove(const QString &name, const QByteArray &ifMatch) override;
    void removeAll() override;

private:
    void checkPrepared() const;
    QUrl itemUrl(const QString &name) const;
    // The member's name for an href of an answer; empty for the collection
    // itself, anything outside it and anything but an .ics item.
    QString memberName(const QUrl &base, const QString &href) const;
    CLRCloudListing listByEtag();
    // As CLRCalDavSession::fail; a collection found gone is forgotten, so that
    // the next prepare() finds or makes Nivra's list again.
    [[noreturn]] void fail(const CLRCalDavReply &reply, const QString &what, bool collectionGone);

    CLRCalDavSession m_session;
    QUrl m_collection;
};
