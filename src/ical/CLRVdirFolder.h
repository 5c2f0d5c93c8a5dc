#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A vdir folder: one .ics file per item, named after its UID (the layout
// vdirsyncer and todoman use). Nothing is ever written outside the folder;
// writes go through CLRFolderTransaction.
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
    // Reads an item file, never through a link: a link in the folder may point
    // anywhere, and what it points to is no item of the folder. False with the
    // reason when it could not be read.
    bool read(const QString &name, QByteArray *data, QString *error) const;

private:
    QString m_path;
};
