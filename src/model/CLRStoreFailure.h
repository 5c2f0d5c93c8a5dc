#pragma once

#include <QCoreApplication>
#include <QString>

class SqliteDatabase;

// What went wrong with the store, said so that the user knows what happened:
// for the log and the command line (the window keeps its one general message).
class CLRStoreFailure
{
    Q_DECLARE_TR_FUNCTIONS(CLRStoreFailure)

public:
    enum class Kind {
        None,
        Missing,         // no file (and none may be created)
        Empty,           // a 0-byte file (and none may be created)
        NotAStore,       // not an SQLite file, or its first page is damaged
        Damaged,         // the file fails its check, or SQLite found it corrupt
        ForeignWal,      // the -wal file beside it is not its own (the detail says how)
        WalWithoutIndex, // read-only, with a -wal file whose -shm index is missing and cannot be made
        NewerVersion,    // written by a newer Nivra
        ReadOnly,        // the file or its folder cannot be written
        DiskFull,
        Busy, // another process holds the store's write lock
        Other,
    };

    CLRStoreFailure() = default;
    explicit CLRStoreFailure(Kind kind, QString detail = QString());
    // The failure an SQLite result code stands for; detail is SQLite's message. The
    // system's error number tells what an I/O error was (a full disk, a read-only one).
    static CLRStoreFailure fromSqlite(int code, const QString &detail, int systemError = 0);
    // The failure of the connection's last failed call.
    static CLRStoreFailure of(const SqliteDatabase &db);

    Kind kind() const { return m_kind; }
    bool isFailure() const { return m_kind != Kind::None; }
    // The file's content cannot be trusted: it is kept as it is and never written.
    bool isDamage() const;
    // For Busy: who holds the store, when that is known: an English text marked
    // for translation under CLRStoreFailure ("Nivra is saving").
    void setHolder(const char *holder) { m_holder = holder; }
    QString detail() const { return m_detail; }
    // One translated sentence naming the cause, without the file's name.
    QString cause() const;
    // The same in English, for the log.
    QString loggedCause() const;

private:
    QString cause(bool translated) const;

    Kind m_kind = Kind::None;
    QString m_detail;
    const char *m_holder = nullptr;
};
