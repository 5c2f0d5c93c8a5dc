#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A vdir folder: one .ics file per item, named after its UID (the layout
// vdirsyncer and todoman use). Nothing is ever written outside the folder.
class CLRVdirFolder
{
public:
    explicit CLRVdirFolder(const QString &path) : m_path(path) {}

    QString path() const { return m_path; }
    // The file name of an item: "<UID>.ics" when the UID is safe in a file
    // name on every system, else the SHA-256 of the UID in hex (a "/" or ".."
    // never reaches the file system).
    static QString fileNameFor(const QString &uid);
    // The item files, by name; empty when the folder is missing.
    QStringList itemFiles() const;
    // Writes the item's file atomically (a temp file renamed over it), making
    // the folder if needed. False with the reason when it could not.
    bool write(const QString &uid, const QByteArray &ics, QString *error) const;

private:
    QString m_path;
};
