#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// Files written into a folder all together or not at all: an export, an item of
// the synced folder. Each new content goes to a hidden temporary file of its own,
// made 0600 and never through a link; commit() flushes them to the disk, renames
// each over its file (a link there is replaced, never followed) and syncs the
// folder. Until then no file of the folder has changed: a failure, or a
// transaction dropped uncommitted, removes the temporaries and leaves every old
// file as it was.
class CLRFolderTransaction
{
public:
    // Opens the folder, which must exist. A link to the folder itself is followed:
    // where the folder lives is the user's choice.
    explicit CLRFolderTransaction(const QString &folder);
    ~CLRFolderTransaction();
    CLRFolderTransaction(const CLRFolderTransaction &) = delete;
    CLRFolderTransaction &operator=(const CLRFolderTransaction &) = delete;

    // Writes the new content of the file `name` (a plain name in the folder).
    // False when it could not; the transaction then fails as a whole.
    bool write(const QString &name, const QByteArray &data);
    // Puts every written file in place. False when it could not; the files not
    // put in place yet keep their old content.
    bool commit();
    // Why the transaction failed: one sentence naming the cause ("the disk is full.").
    QString errorString() const { return m_error; }

private:
    struct Pending
    {
        QByteArray temporary;
        QByteArray name;
    };

    int createTemporary(QByteArray *temporary);
    bool fail(int error);

    int m_folder = -1;
    std::vector<Pending> m_pending;
    QString m_error;
};
