#pragma once

#include "sync/CLRCloudFileSystem.h"

#include <QCoreApplication>

// A vdir folder (one .ics file per item) that the user's file sync client
// carries between devices. Each write is a CLRFolderTransaction of one file: a
// failed write (a full disk) leaves the item as it was. An item's version is
// its file's identity, time and size, so any replacement by the sync client
// shows as a change. Only plain .ics files directly in the folder are items: a
// link is never followed, and nothing outside the folder is ever touched.
class CLRVdirFileSystem : public CLRCloudFileSystem
{
    Q_DECLARE_TR_FUNCTIONS(CLRVdirFileSystem)
public:
    explicit CLRVdirFileSystem(const QString &folder);

    QString description() const override;
    void prepare(bool mayCreate) override;
    CLRCloudListing list(const QString &token) override;
    std::vector<CLRCloudItem> fetch(const QStringList &names) override;
    QByteArray put(const QString &name, const QByteArray &data, const QByteArray &ifMatch) override;
    void remove(const QString &name, const QByteArray &ifMatch) override;
    void removeAll() override;

private:
    QString pathOf(const QString &name) const;
    // The file's version; empty when there is no such file.
    static QByteArray etagOf(const QString &path);

    QString m_folder;
};
