/*
 * Tests what the command line does with stores it cannot use as they are. A table of cases covers
 * a schema number it does not read, a file that is not a store, an empty file, damaged pages, a
 * -wal file from another store or from an older state, and a store held busy. Each case must exit
 * with 2, print its cause and leave the file's SHA-256 unchanged. Other tests cover a full disk, a
 * read-only folder, reading a store that cannot be written, reading commands that must not create
 * a store, and --store without a path. makeStore builds each store by importing a 300-line
 * outline. The app, writerLock and writer members keep locks alive across a command and are reset
 * after each case.
 */
#include "CliRunner.h"

#include "support/TinyFileSystem.h"

#include "model/CLRCommitMarker.h"
#include "model/CLRLockFile.h"
#include "model/CLRStoreLock.h"
#include "model/sqlite/SqliteDatabase.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace {

// Returns the literal "missing" when the file cannot be opened, so comparing two digests also
// catches a file that appeared or vanished.
QByteArray digest(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly)
               ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
               : QByteArray("missing");
}

// Every line is unindented, so each becomes a task of its own: outline(300) gives the 300 tasks
// that list organize counts later.
QByteArray outline(int lines)
{
    QByteArray text;
    for (int i = 0; i < lines; ++i)
        text += "A task with a title of some length, number " + QByteArray::number(i) + '\n';
    return text;
}

} // namespace

class CLRCommandLineStoreTest : public CliRunner
{
public: // the cases of a table reach them
    using CliRunner::nivra;
    using CliRunner::path;
    using CliRunner::storePath;

    // A store of the command line's making with a few hundred tasks, closed cleanly.
    void makeStore(const QString &file)
    {
        // Goes through nivraOnDefaultStore with an explicit --store, so the file may lie anywhere,
        // including on the small file system.
        const Result made = nivraOnDefaultStore(
            {QStringLiteral("--store"), file, QStringLiteral("import"), QStringLiteral("-")}, outline(300));
        ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    }

    // Set only by the busy cases. They hold their locks and an open transaction while nivra runs
    // and are released in the loop after each case.
    std::unique_ptr<CLRLockFile> app;
    std::unique_ptr<CLRStoreLock> writerLock;
    std::unique_ptr<SqliteDatabase> writer;
};

// Each refusal names its cause on the command line, exits with 2 and leaves the
// store exactly as it was.
TEST_F(CLRCommandLineStoreTest, ARefusedStoreIsNamedWithItsCauseAndLeftAsItWas)
{
    // message may hold %1 for the store path and is matched as a prefix of standard error, so a
    // case can leave its tail open by omitting the final newline.
    struct Refusal
    {
        const char *name;
        std::function<void(CLRCommandLineStoreTest &)> prepare;
        QStringList arguments;
        const char *message;
    };
    // Writes 8192 bytes of noise from the middle of the file onward. The fixed seed 7 makes the
    // damage the same on every run, and fillRange counts in quint32, so it fills 8192 / 4 = 2048
    // words.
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
             // Leaves a table and user_version 99, above the highest schema the expected message
             // says is read.
             db.exec(QStringLiteral("CREATE TABLE tasks (id INTEGER PRIMARY KEY); PRAGMA user_version = 99"));
         },
         {QStringLiteral("list"), QStringLiteral("do")},
         "Cannot open the store %1: it was written by a newer version of Nivra (schema 99; this one reads up "
         "to 6).\n"},
        {"not a store",
         [](CLRCommandLineStoreTest &t) {
             QFile file(t.storePath());
             file.open(QIODevice::WriteOnly);
             // 500 copies of a line of text give the file a size but no valid first page.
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
             // With checkpoints off on close, the deletions and the VACUUM stay in other.sqlite's
             // -wal, which is then copied beside the first store as a log it never wrote.
             db.setCheckpointsOnClose(false);
             db.exec(QStringLiteral("DELETE FROM tasks WHERE rowid % 2 = 0; VACUUM"));
             db.close();
             QFile::copy(other + QStringLiteral("-wal"), t.storePath() + QStringLiteral("-wal"));
         },
         {QStringLiteral("list"), QStringLiteral("organize")},
         "Cannot open the store %1: its -wal file is not its own: it holds changes that Nivra did not write "
         "(another program wrote to the store); both were left as they are.\n"},
        // As a file-sync tool delivers one: the log of an older state beside a newer main file.
        {"an older -wal file of this store beside it",
         [](CLRCommandLineStoreTest &t) {
             t.makeStore(t.storePath());
             {
                 SqliteDatabase crashed;
                 crashed.open(t.storePath(), false);
                 crashed.setCheckpointsOnClose(false);
                 // The commit is stamped like one of Nivra's own, and the log is kept without a
                 // checkpoint, as a crash would leave it.
                 crashed.setCommitStamp(CLRCommitMarker::stampSql());
                 crashed.exec(QStringLiteral("BEGIN IMMEDIATE"));
                 crashed.exec(QStringLiteral("UPDATE tasks SET title = 'older' WHERE rowid % 3 = 0"));
                 crashed.commit();
             }
             const QString stale = t.path(QStringLiteral("stale-wal"));
             // The log is saved aside, the store then moves on through a real add, and the saved
             // log is put back beside the newer file.
             QFile::copy(t.storePath() + QStringLiteral("-wal"), stale);
             t.nivra({QStringLiteral("add"), QStringLiteral("Later")});
             QFile::copy(stale, t.storePath() + QStringLiteral("-wal"));
         },
         {QStringLiteral("export"), QStringLiteral("--json")},
         "Cannot open the store %1: its -wal file is not its own: it does not follow on from the store file"},
        {"busy: the app holds the store while it saves",
         [](CLRCommandLineStoreTest &t) {
             t.makeStore(t.storePath());
             // A running app holds its lock, and says so while it holds the store's write lock.
             t.app = std::make_unique<CLRLockFile>(CLRStoreLock::appLockFile(t.storePath()));
             // Holds the app's lock exclusively. writerLock is then told when the writer writes,
             // so the command can tell that Nivra is saving.
             t.app->tryLockExclusive();
             t.writerLock = std::make_unique<CLRStoreLock>(t.storePath());
             t.writer = std::make_unique<SqliteDatabase>();
             t.writer->open(t.storePath(), false);
             // Captures the fixture by reference. This holds only because writer is reset at the
             // end of the case, while the fixture is still alive.
             t.writer->setWriteObserver([&t](bool writing) { t.writerLock->setWriting(writing); });
             // The transaction is left open, so the write lock is still held when the refused add
             // runs.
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
             // Same as the case before it, but with no CLRStoreLock marking the writing, so the
             // holder counts as another program.
             t.writer->exec(QStringLiteral("BEGIN IMMEDIATE"));
         },
         {QStringLiteral("add"), QStringLiteral("X")},
         "Could not save to %1: the store is busy: another program is writing to it. Nothing was changed.\n"},
    };
    for (const Refusal &refusal : refusals) {
        // Each case starts without a store or side files, because all cases share one storePath.
        for (const char *suffix : {"", "-wal", "-shm"})
            QFile::remove(storePath() + QLatin1String(suffix));
        refusal.prepare(*this);
        // Both digests are taken after prepare, so they describe the store as the case left it,
        // not an empty one.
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
        // Released in reverse order of taking: transaction and database first, then the store
        // lock, then the app lock.
        writer.reset();
        writerLock.reset();
        app.reset();
    }
}

TEST_F(CLRCommandLineStoreTest, AFullDiskAndAReadOnlyFolderAreNamed)
{
    TinyFileSystem disk(path(QStringLiteral("tiny")));
    // TinyFileSystem needs root to mount. Without it the test is skipped, not failed.
    if (!disk.isMounted())
        GTEST_SKIP() << "needs root to mount a small file system";
    const QString file = path(QStringLiteral("tiny/tasks.sqlite"));
    // 20000 lines are more than the small file system can hold, so the import runs out of space
    // part way.
    const Result full = nivraOnDefaultStore(
        {QStringLiteral("--store"), file, QStringLiteral("import"), QStringLiteral("-")}, outline(20000));
    EXPECT_EQ(full.exitCode, 2);
    EXPECT_TRUE(full.err.contains(QStringLiteral("the disk is full."))) << full.err.toStdString();

    // A store that was fine, then a disk filled by something else: an add is refused
    // as such, and leaves nothing that the next command would take for a log.
    for (const char *suffix : {"", "-wal", "-shm"})
        QFile::remove(file + QLatin1String(suffix));
    makeStore(file);
    const QByteArray before = digest(file);
    {
        QFile filler(path(QStringLiteral("tiny/filler")));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        // Writes 4 KiB blocks until a write comes up short or a flush fails, leaving the disk with
        // no free space.
        while (filler.write(QByteArray(4096, 'x')) == 4096 && filler.flush()) {
        }
    }
    const Result add =
        nivraOnDefaultStore({QStringLiteral("--store"), file, QStringLiteral("add"), QStringLiteral("X")});
    EXPECT_EQ(add.exitCode, 2);
    EXPECT_TRUE(add.err.contains(QStringLiteral("the disk is full."))) << add.err.toStdString();
    EXPECT_EQ(digest(file), before);
    // Neither a -wal nor a -shm file may stay behind after the refused add.
    EXPECT_FALSE(QFile::exists(file + QStringLiteral("-wal")));
    EXPECT_FALSE(QFile::exists(file + QStringLiteral("-shm")));
    const Result list = nivraOnDefaultStore(
        {QStringLiteral("--store"), file, QStringLiteral("list"), QStringLiteral("organize")});
    EXPECT_EQ(list.exitCode, 0) << list.err.toStdString();
    // One line per task: all 300 tasks of makeStore are still there and readable on the full disk.
    EXPECT_EQ(list.out.count(QLatin1Char('\n')), 300);
    QFile::remove(path(QStringLiteral("tiny/filler")));

    // Now the folder itself cannot be written, and the same add must name that cause instead.
    ASSERT_TRUE(disk.makeReadOnly());
    const Result readOnly =
        nivraOnDefaultStore({QStringLiteral("--store"), file, QStringLiteral("add"), QStringLiteral("X")});
    EXPECT_EQ(readOnly.exitCode, 2);
    EXPECT_TRUE(readOnly.err.contains(QStringLiteral("the file or its folder is read-only.")))
        << readOnly.err.toStdString();
}

// Commands that only read work on a store they cannot write (a backup can always be
// made): through its -wal file where it has one, never by reading past it.
TEST_F(CLRCommandLineStoreTest, ACommandThatReadsReadsAStoreItCannotWrite)
{
    TinyFileSystem disk(path(QStringLiteral("tiny")));
    if (!disk.isMounted())
        GTEST_SKIP() << "needs root to mount a small file system";
    const QString file = path(QStringLiteral("tiny/tasks.sqlite"));
    makeStore(file);
    struct Case
    {
        const char *name;
        bool leaveWal;  // a change of Nivra's left in the -wal file by a crash
        bool keepIndex; // with its -shm file
        int exitCode;
    };
    // Only the third case fails: a -wal file present without its -shm index.
    const Case cases[] = {
        {"no -wal file", false, false, 0},
        {"a -wal file with its index", true, true, 0},
        {"a -wal file without its index", true, false, 2},
    };
    for (const Case &c : cases) {
        // The log has to be written while the folder is writable. Checkpoints are off on close, so
        // the stamped change stays only in the -wal, as after a crash.
        if (c.leaveWal) {
            ASSERT_TRUE(disk.makeWritable());
            SqliteDatabase crashed;
            ASSERT_TRUE(crashed.open(file, false));
            crashed.setCheckpointsOnClose(false);
            crashed.setCommitStamp(CLRCommitMarker::stampSql());
            crashed.exec(QStringLiteral("BEGIN IMMEDIATE"));
            crashed.exec(QStringLiteral(
                "UPDATE tasks SET title = 'in the log' WHERE rowid = (SELECT min(rowid) FROM tasks)"));
            ASSERT_TRUE(crashed.commit());
            crashed.close();
            if (!c.keepIndex)
                QFile::remove(file + QStringLiteral("-shm"));
        }
        // Read-only again for every case, whether or not the case wrote first.
        ASSERT_TRUE(disk.makeReadOnly());
        const QByteArray store = digest(file);
        const QByteArray wal = digest(file + QStringLiteral("-wal"));
        for (const QStringList &command : {QStringList{QStringLiteral("list"), QStringLiteral("organize")},
                                           QStringList{QStringLiteral("export"), QStringLiteral("--json")}}) {
            const Result result = nivraOnDefaultStore(QStringList{QStringLiteral("--store"), file} + command);
            const std::string name = c.name + (" " + command.join(QLatin1Char(' ')).toStdString());
            EXPECT_EQ(result.exitCode, c.exitCode) << name << ": " << result.err.toStdString();
            if (c.exitCode == 0) {
                // "Task" matches the listed titles and "title" the JSON key, so one check serves
                // both commands.
                EXPECT_TRUE(result.out.contains(QStringLiteral("Task")) ||
                            result.out.contains(QStringLiteral("title")))
                    << name;
                // "in the log" exists only in the -wal, so it shows up exactly when the command
                // read through the log rather than the main file alone.
                EXPECT_EQ(result.out.contains(QStringLiteral("in the log")), c.leaveWal) << name;
                EXPECT_TRUE(result.err.contains(QStringLiteral("it was only read, and nothing was changed.")))
                    << name << ": " << result.err.toStdString();
            } else {
                EXPECT_EQ(result.out, QString()) << name;
                EXPECT_TRUE(
                    result.err.contains(QStringLiteral("its -wal file cannot be read without its -shm file")))
                    << name << ": " << result.err.toStdString();
            }
        }
        // A successful read and a refusal alike must leave both files byte for byte as they were.
        EXPECT_EQ(digest(file), store) << c.name;
        EXPECT_EQ(digest(file + QStringLiteral("-wal")), wal) << c.name;
    }
}

TEST_F(CLRCommandLineStoreTest, CommandsThatReadNeverMakeAStore)
{
    // The store the command line would use without --store. A command that only reads must not
    // create it.
    const QString store = path(QStringLiteral("data/org.nivra.Nivra/Nivra.sqlite"));
    for (const QStringList &arguments : {QStringList{QStringLiteral("list"), QStringLiteral("do")},
                                         QStringList{QStringLiteral("export"), QStringLiteral("--json")}}) {
        const Result result = nivraOnDefaultStore(arguments);
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(store)) << arguments.join(QLatin1Char(' ')).toStdString();
    }
    // On a missing store, list do prints nothing and still succeeds.
    EXPECT_EQ(nivraOnDefaultStore({QStringLiteral("list"), QStringLiteral("do")}).out, QString());
}

TEST_F(CLRCommandLineStoreTest, StoreWithoutAPathIsAnError)
{
    // --store alone, --store with nothing after it, and --store= with an empty value must all give
    // the same message.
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
