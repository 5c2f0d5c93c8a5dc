#include "CliRunner.h"

#include "model/CLRLockFile.h"
#include "model/CLRStoreLock.h"
#include "model/sqlite/SqliteDatabase.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <sys/mount.h>
#include <unistd.h>

namespace {

QByteArray digest(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly)
               ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
               : QByteArray("missing");
}

QByteArray outline(int lines)
{
    QByteArray text;
    for (int i = 0; i < lines; ++i)
        text += "A task with a title of some length, number " + QByteArray::number(i) + '\n';
    return text;
}

// A small file system of its own, to fill up or to make read-only (needs root).
class TinyFileSystem
{
public:
    explicit TinyFileSystem(const QString &folder) : m_folder(QFile::encodeName(folder))
    {
        QDir().mkpath(folder);
        m_mounted = ::geteuid() == 0 && ::mount("tmpfs", m_folder.constData(), "tmpfs", 0, "size=512k") == 0;
    }
    ~TinyFileSystem()
    {
        if (m_mounted)
            ::umount(m_folder.constData());
    }
    bool isMounted() const { return m_mounted; }
    bool makeReadOnly()
    {
        return ::mount("tmpfs", m_folder.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=512k") == 0;
    }

private:
    QByteArray m_folder;
    bool m_mounted = false;
};

} // namespace

class CLRCommandLineStoreTest : public CliRunner
{
public: // the cases of a table reach them
    using CliRunner::path;
    using CliRunner::storePath;

    // A store of the command line's making with a few hundred tasks, closed cleanly.
    void makeStore(const QString &file)
    {
        const Result made = nivraOnDefaultStore(
            {QStringLiteral("--store"), file, QStringLiteral("import"), QStringLiteral("-")}, outline(300));
        ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    }

    std::unique_ptr<CLRLockFile> app;
    std::unique_ptr<CLRStoreLock> writerLock;
    std::unique_ptr<SqliteDatabase> writer;
};

// Each refusal names its cause on the command line, exits with 2 and leaves the
// store exactly as it was.
TEST_F(CLRCommandLineStoreTest, ARefusedStoreIsNamedWithItsCauseAndLeftAsItWas)
{
    struct Refusal
    {
        const char *name;
        std::function<void(CLRCommandLineStoreTest &)> prepare;
        QStringList arguments;
        const char *message;
    };
    const auto damageMiddle = [](const QString &file) {
        QFile store(file);
        store.open(QIODevice::ReadWrite);
        QRandomGenerator random(7);
        QByteArray noise(8192, '\0');
        random.fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
        store.seek(store.size() / 2);
        store.write(noise);
    };
    const std::vector<Refusal> refusals = {
        {"newer version",
         [](CLRCommandLineStoreTest &t) {
             SqliteDatabase db;
             db.open(t.storePath());
             db.exec(QStringLiteral("CREATE TABLE tasks (id INTEGER PRIMARY KEY); PRAGMA user_version = 99"));
         },
         {QStringLiteral("list"), QStringLiteral("do")},
         "Cannot open the store %1: it was written by a newer version of Nivra (schema 99; this one reads up "
         "to 5).\n"},
        {"not a store",
         [](CLRCommandLineStoreTest &t) {
             QFile file(t.storePath());
             file.open(QIODevice::WriteOnly);
             file.write(QByteArray("These are my notes.\n").repeated(500));
         },
         {QStringLiteral("add"), QStringLiteral("X")},
         "Cannot open the store %1: it is not a Nivra store, or its first page is damaged; it was left as it "
         "is.\n"},
        {"empty file, a command that reads",
         [](CLRCommandLineStoreTest &t) { QFile(t.storePath()).open(QIODevice::WriteOnly); },
         {QStringLiteral("list"), QStringLiteral("organize")},
         "Cannot open the store %1: the file is empty (0 bytes); it was left as it is.\n"},
        {"random bytes, export checks the whole store",
         [damageMiddle](CLRCommandLineStoreTest &t) {
             t.makeStore(t.storePath());
             damageMiddle(t.storePath());
         },
         {QStringLiteral("export"), QStringLiteral("--json")},
         "The store %1 failed its check: the file is damaged"},
        {"another store's -wal file beside it",
         [](CLRCommandLineStoreTest &t) {
             t.makeStore(t.storePath());
             const QString other = t.path(QStringLiteral("other.sqlite"));
             t.makeStore(other);
             SqliteDatabase db;
             db.open(other, false);
             db.setCheckpointsOnClose(false);
             db.exec(QStringLiteral("DELETE FROM tasks WHERE rowid % 2 = 0; VACUUM"));
             db.close();
             QFile::copy(other + QStringLiteral("-wal"), t.storePath() + QStringLiteral("-wal"));
         },
         {QStringLiteral("list"), QStringLiteral("organize")},
         "Cannot open the store %1: its -wal file belongs to another store (copied without its own?); both "
         "were left as they are.\n"},
        {"busy: the app holds the store while it saves",
         [](CLRCommandLineStoreTest &t) {
             t.makeStore(t.storePath());
             // A running app holds its lock, and says so while it holds the store's write lock.
             t.app = std::make_unique<CLRLockFile>(CLRStoreLock::appLockFile(t.storePath()));
             t.app->tryLockExclusive();
             t.writerLock = std::make_unique<CLRStoreLock>(t.storePath());
             t.writer = std::make_unique<SqliteDatabase>();
             t.writer->open(t.storePath(), false);
             t.writer->setWriteObserver([&t](bool writing) { t.writerLock->setWriting(writing); });
             t.writer->exec(QStringLiteral("BEGIN IMMEDIATE"));
         },
         {QStringLiteral("add"), QStringLiteral("X")},
         "Could not save to %1: the store is busy: Nivra is saving. Nothing was changed.\n"},
        {"busy: another program holds the store while the app is idle",
         [](CLRCommandLineStoreTest &t) {
             t.makeStore(t.storePath());
             t.app = std::make_unique<CLRLockFile>(CLRStoreLock::appLockFile(t.storePath()));
             t.app->tryLockExclusive();
             t.writer = std::make_unique<SqliteDatabase>();
             t.writer->open(t.storePath(), false);
             t.writer->exec(QStringLiteral("BEGIN IMMEDIATE"));
         },
         {QStringLiteral("add"), QStringLiteral("X")},
         "Could not save to %1: the store is busy: another program is writing to it. Nothing was changed.\n"},
    };
    for (const Refusal &refusal : refusals) {
        for (const char *suffix : {"", "-wal", "-shm"})
            QFile::remove(storePath() + QLatin1String(suffix));
        refusal.prepare(*this);
        const QByteArray before = digest(storePath());
        const QByteArray walBefore = digest(storePath() + QStringLiteral("-wal"));
        const Result result = nivra(refusal.arguments);
        EXPECT_EQ(result.exitCode, 2) << refusal.name;
        EXPECT_TRUE(result.err.startsWith(QStringLiteral("nivra: ") +
                                          QString::fromUtf8(refusal.message).arg(storePath())))
            << refusal.name << ": " << result.err.toStdString();
        EXPECT_EQ(result.out, QString()) << refusal.name;
        EXPECT_EQ(digest(storePath()), before) << refusal.name;
        // Opening a store makes an empty -wal file beside it, which a damaged one keeps.
        if (walBefore != digest(storePath() + QStringLiteral("-wal"))) {
            EXPECT_EQ(QFileInfo(storePath() + QStringLiteral("-wal")).size(), 0) << refusal.name;
        }
        writer.reset();
        writerLock.reset();
        app.reset();
    }
}

TEST_F(CLRCommandLineStoreTest, AFullDiskAndAReadOnlyFolderAreNamed)
{
    TinyFileSystem disk(path(QStringLiteral("tiny")));
    if (!disk.isMounted())
        GTEST_SKIP() << "needs root to mount a small file system";
    const QString file = path(QStringLiteral("tiny/tasks.sqlite"));
    const Result full = nivraOnDefaultStore(
        {QStringLiteral("--store"), file, QStringLiteral("import"), QStringLiteral("-")}, outline(20000));
    EXPECT_EQ(full.exitCode, 2);
    EXPECT_TRUE(full.err.contains(QStringLiteral("the disk is full."))) << full.err.toStdString();

    for (const char *suffix : {"", "-wal", "-shm"})
        QFile::remove(file + QLatin1String(suffix));
    makeStore(file);
    ASSERT_TRUE(disk.makeReadOnly());
    const Result readOnly =
        nivraOnDefaultStore({QStringLiteral("--store"), file, QStringLiteral("add"), QStringLiteral("X")});
    EXPECT_EQ(readOnly.exitCode, 2);
    EXPECT_TRUE(readOnly.err.contains(QStringLiteral("the file or its folder is read-only.")))
        << readOnly.err.toStdString();
}

TEST_F(CLRCommandLineStoreTest, CommandsThatReadNeverMakeAStore)
{
    const QString store = path(QStringLiteral("data/org.nivra.Nivra/Nivra.sqlite"));
    for (const QStringList &arguments : {QStringList{QStringLiteral("list"), QStringLiteral("do")},
                                         QStringList{QStringLiteral("export"), QStringLiteral("--json")}}) {
        const Result result = nivraOnDefaultStore(arguments);
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(store)) << arguments.join(QLatin1Char(' ')).toStdString();
    }
    EXPECT_EQ(nivraOnDefaultStore({QStringLiteral("list"), QStringLiteral("do")}).out, QString());
}

TEST_F(CLRCommandLineStoreTest, StoreWithoutAPathIsAnError)
{
    for (const QStringList &arguments :
         {QStringList{QStringLiteral("--store")},
          QStringList{QStringLiteral("list"), QStringLiteral("do"), QStringLiteral("--store")},
          QStringList{QStringLiteral("--store="), QStringLiteral("list"), QStringLiteral("do")}}) {
        const Result result = nivraOnDefaultStore(arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(result.err, QStringLiteral("nivra: --store needs a path.\n"))
            << arguments.join(QLatin1Char(' ')).toStdString();
    }
}
