#include "support/StoreFixture.h"

#include "model/CLRCommitMarker.h"
#include "model/CLRLockFile.h"
#include "model/CLRStoreLock.h"
#include "model/CLRStoreSchema.h"
#include "model/sqlite/SqliteDatabase.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>

#include <sys/stat.h>

namespace {

QByteArray digest(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly)
               ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
               : QByteArray("missing");
}

int modeOf(const QString &path)
{
    struct stat info = {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? static_cast<int>(info.st_mode & 0777)
                                                                   : -1;
}

// Changes made through a connection that closes without a checkpoint, as a
// killed process leaves them: a -wal file that no running Nivra holds. Nivra
// marks each commit; another program (the sqlite3 shell) does not.
enum class Writer { Nivra, OtherProgram };
void leaveWal(const QString &storePath, const QString &sql, Writer writer = Writer::OtherProgram)
{
    SqliteDatabase db;
    ASSERT_TRUE(db.open(storePath, false));
    db.setCheckpointsOnClose(false);
    if (writer == Writer::OtherProgram) {
        ASSERT_TRUE(db.exec(sql)) << db.errorMessage().toStdString();
        return;
    }
    db.setCommitStamp(CLRCommitMarker::stampSql());
    ASSERT_TRUE(db.exec(QStringLiteral("BEGIN IMMEDIATE")));
    ASSERT_TRUE(db.exec(sql)) << db.errorMessage().toStdString();
    ASSERT_TRUE(db.commit()) << db.errorMessage().toStdString();
}

void copyFile(const QString &from, const QString &to)
{
    QFile::remove(to);
    ASSERT_TRUE(QFile::copy(from, to)) << from.toStdString();
}

// Overwrites bytes in the middle third of the file, as a failing disk would.
void damage(const QString &path, int bytes, bool zeroes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QRandomGenerator random(13);
    QByteArray noise(bytes, '\0');
    if (!zeroes)
        random.fillRange(reinterpret_cast<quint32 *>(noise.data()), bytes / 4);
    for (qint64 at = file.size() / 3; at < 2 * file.size() / 3; at += bytes * 4) {
        file.seek(at);
        file.write(noise);
    }
}

} // namespace

class CLRStoreIntegrityTest : public StoreFixture
{
public: // the cases of a table reach them
    using StoreFixture::controller;
    using StoreFixture::env;
    using StoreFixture::newTask;
    using StoreFixture::openStore;
    QString storePath() const { return storeFolder() + QStringLiteral("/Nivra.sqlite"); }

    // A store of a few thousand tasks in trees, closed cleanly (no -wal left).
    void fill(int count = 3000)
    {
        CLRTask *parent = nullptr;
        for (int i = 0; i < count; ++i) {
            CLRTask *task = newTask(QStringLiteral("Task %1 with a title long enough to fill pages").arg(i),
                                    i % 4 ? parent : nullptr, i);
            parent = task;
        }
        ASSERT_TRUE(controller->saveContext());
        controller.reset();
        ASSERT_FALSE(QFile::exists(storePath() + QStringLiteral("-wal")));
    }

    // A second store with two tasks, whose -wal file holds changes of its own.
    QString otherStoresWal(const QString &changes, Writer writer = Writer::OtherProgram)
    {
        const QString folder = env.path(QStringLiteral("other"));
        {
            CLRCoreDataController other(folder);
            collaborate(other);
            other.setup();
            for (const char *title : {"Someone else's", "tasks"})
                other.managedObjectContext()->insertNewTask()->setTitle(QLatin1String(title));
            other.saveContext();
        }
        leaveWal(folder + QStringLiteral("/Nivra.sqlite"), changes, writer);
        return folder + QStringLiteral("/Nivra.sqlite-wal");
    }

    // Nothing written: no save, and the files are as they were.
    void expectUntouched(const QByteArray &store, const QByteArray &wal, const char *name)
    {
        newTask(QStringLiteral("unsaved"));
        EXPECT_FALSE(controller->saveContext()) << name;
        controller.reset();
        EXPECT_EQ(digest(storePath()), store) << name;
        EXPECT_EQ(digest(storePath() + QStringLiteral("-wal")), wal) << name;
    }
};

// A -wal file that no running Nivra holds is proven to be the store's own and
// latest one before SQLite may read it or copy it into the store; a store that
// fails is refused and stays byte for byte, its -wal file too.
TEST_F(CLRStoreIntegrityTest, AStoreThatFailsItsCheckAtOpenIsRefusedAndKeptAsItWas)
{
    using Kind = CLRStoreFailure::Kind;
    struct Case
    {
        const char *name;
        std::function<void(CLRStoreIntegrityTest &)> prepare;
        Kind kind;
        const char *reason;
    };
    const QString everydayChanges = QStringLiteral("UPDATE tasks SET title = 'changed' WHERE rowid % 7 = 0; "
                                                   "INSERT INTO tasks (id, title) VALUES (7, 'new')");
    const Case cases[] = {
        // Every page replaced consistently: quick_check alone would pass.
        {"another program's -wal on another store, after a VACUUM",
         [](CLRStoreIntegrityTest &t) {
             copyFile(t.otherStoresWal(QStringLiteral("VACUUM")), t.storePath() + QStringLiteral("-wal"));
         },
         Kind::ForeignWal, "it holds changes that Nivra did not write"},
        // The marker's page and the identity's are not in it.
        {"another program's -wal on another store, everyday changes",
         [everydayChanges](CLRStoreIntegrityTest &t) {
             copyFile(t.otherStoresWal(everydayChanges), t.storePath() + QStringLiteral("-wal"));
         },
         Kind::ForeignWal, "it holds changes that Nivra did not write"},
        {"another program's -wal on this very store",
         [everydayChanges](CLRStoreIntegrityTest &t) { leaveWal(t.storePath(), everydayChanges); },
         Kind::ForeignWal, "it holds changes that Nivra did not write"},
        {"another Nivra store's -wal",
         [everydayChanges](CLRStoreIntegrityTest &t) {
             copyFile(t.otherStoresWal(everydayChanges, Writer::Nivra),
                      t.storePath() + QStringLiteral("-wal"));
         },
         Kind::ForeignWal, "it belongs to another store"},
        // As a file-sync tool delivers it: the log of an older state beside a newer main file.
        {"an older -wal of this store",
         [everydayChanges](CLRStoreIntegrityTest &t) {
             const QString stale = t.env.path(QStringLiteral("stale-wal"));
             leaveWal(t.storePath(), everydayChanges, Writer::Nivra);
             copyFile(t.storePath() + QStringLiteral("-wal"), stale);
             t.openStore(); // takes the log in and ends it
             t.newTask(QStringLiteral("added later"));
             ASSERT_TRUE(t.controller->saveContext());
             t.controller.reset();
             copyFile(stale, t.storePath() + QStringLiteral("-wal"));
         },
         Kind::ForeignWal, "it does not follow on from the store file"},
        // Two copies of one store, each changed since: either's log on the other's file.
        {"the -wal of a copy that went its own way",
         [everydayChanges](CLRStoreIntegrityTest &t) {
             const QString copy = t.env.path(QStringLiteral("copy/Nivra.sqlite"));
             QDir().mkpath(t.env.path(QStringLiteral("copy")));
             copyFile(t.storePath(), copy);
             t.openStore();
             t.newTask(QStringLiteral("only in the original"));
             ASSERT_TRUE(t.controller->saveContext());
             t.controller.reset();
             leaveWal(copy, QStringLiteral("DELETE FROM tasks WHERE rowid % 2 = 0"), Writer::Nivra);
             copyFile(copy + QStringLiteral("-wal"), t.storePath() + QStringLiteral("-wal"));
         },
         Kind::ForeignWal, "it does not follow on from the store file"},
        {"random bytes in the store, its own -wal left by a crash",
         [](CLRStoreIntegrityTest &t) {
             damage(t.storePath(), 8192, false);
             leaveWal(t.storePath(), QStringLiteral("UPDATE tasks SET title = 'x' WHERE rowid = 1"),
                      Writer::Nivra);
         },
         Kind::Damaged, "the file is damaged"},
    };
    for (const Case &c : cases) {
        controller.reset();
        QDir(storeFolder()).removeRecursively();
        QDir(env.path(QStringLiteral("other"))).removeRecursively();
        openStore();
        fill();
        c.prepare(*this);
        ASSERT_TRUE(QFile::exists(storePath() + QStringLiteral("-wal"))) << c.name;
        const QByteArray store = digest(storePath());
        const QByteArray wal = digest(storePath() + QStringLiteral("-wal"));

        openStore();
        EXPECT_FALSE(controller->ready()) << c.name;
        EXPECT_EQ(controller->loadFailure().kind(), c.kind) << c.name;
        EXPECT_TRUE(controller->loadFailure().cause().contains(QLatin1String(c.reason)))
            << c.name << ": " << controller->loadFailure().cause().toStdString();
        EXPECT_TRUE(controller->isDamaged()) << c.name;
        EXPECT_EQ(controller->loadErrorMessage(),
                  QStringLiteral("There was an error creating or loading the application's saved data."))
            << c.name;
        expectUntouched(store, wal, c.name);
        if (c.kind != Kind::ForeignWal)
            continue;
        // The way out the window offers: the log set aside, the main file's tasks kept.
        SqliteDatabase mainFile;
        ASSERT_TRUE(mainFile.openReadOnly(storePath(), SqliteDatabase::ReadOnly::MainFileOnly));
        const int tasks = mainFile.scalar(QStringLiteral("SELECT count(*) FROM tasks")).toInt();
        mainFile.close();
        openStore();
        QString error;
        const QString aside = controller->setWalAside(&error);
        EXPECT_TRUE(aside.startsWith(storePath() + QStringLiteral("-wal-set-aside-"))) << c.name;
        EXPECT_EQ(digest(aside), wal) << c.name;
        openStore();
        ASSERT_TRUE(controller->ready()) << c.name;
        EXPECT_EQ(CLRTask::allTasksCount(context()), tasks) << c.name;
    }
}

// The store's own log, left by a crash at any point, is taken in: several commits,
// some already copied into the main file by a checkpoint that the crash cut off
// before the log started anew.
TEST_F(CLRStoreIntegrityTest, ASoundWalLeftByACrashIsKeptAndTheStoreOpens)
{
    CLRTask *task = newTask(QStringLiteral("saved before the crash"));
    const qint64 id = task->objectID();
    ASSERT_TRUE(controller->saveContext());
    controller.reset();
    for (const bool checkpointed : {false, true}) {
        SqliteDatabase crashed;
        ASSERT_TRUE(crashed.open(storePath(), false));
        crashed.setCheckpointsOnClose(false);
        crashed.setCommitStamp(CLRCommitMarker::stampSql());
        for (const char *title : {"first", "second", "saved by the crashed process"}) {
            crashed.exec(QStringLiteral("BEGIN IMMEDIATE"));
            crashed.exec(QStringLiteral("UPDATE tasks SET title = '%1'").arg(QLatin1String(title)));
            ASSERT_TRUE(crashed.commit());
            if (checkpointed && title == std::string_view("second")) {
                ASSERT_TRUE(crashed.exec(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)")));
            }
        }
        crashed.close();
        ASSERT_GT(QFileInfo(storePath() + QStringLiteral("-wal")).size(), 0);
        openStore();
        ASSERT_TRUE(controller->ready())
            << checkpointed << controller->loadFailure().loggedCause().toStdString();
        EXPECT_EQ(context()->existingTask(id)->title(), QStringLiteral("saved by the crashed process"));
        controller.reset();
    }
}

// A log with no committed frame holds nothing SQLite would read (a write cut short
// by a full disk leaves one): the store opens, and the log is gone once it closes.
TEST_F(CLRStoreIntegrityTest, AnEmptyWalIsNoObstacle)
{
    newTask(QStringLiteral("kept"));
    ASSERT_TRUE(controller->saveContext());
    controller.reset();
    for (const QByteArray &walBytes : {QByteArray(), QByteArray(32, '\x37'), QByteArray(4096 + 32, '\0')}) {
        QFile wal(storePath() + QStringLiteral("-wal"));
        ASSERT_TRUE(wal.open(QIODevice::WriteOnly));
        wal.write(walBytes);
        wal.close();
        QFile shm(storePath() + QStringLiteral("-shm"));
        ASSERT_TRUE(shm.open(QIODevice::WriteOnly));
        shm.write("abc");
        shm.close();
        const QByteArray store = digest(storePath());
        openStore();
        ASSERT_TRUE(controller->ready()) << controller->loadFailure().loggedCause().toStdString();
        EXPECT_EQ(titles(context()->executeFetchRequest({}).toList()), QStringList{QStringLiteral("kept")});
        controller.reset();
        EXPECT_EQ(digest(storePath()), store);
        EXPECT_FALSE(QFile::exists(storePath() + QStringLiteral("-wal")));
        EXPECT_FALSE(QFile::exists(storePath() + QStringLiteral("-shm")));
    }
}

// Damage that no check saw at open (no -wal) is found by the full check, or when
// SQLite meets it: from then on nothing is written, and the user is told once.
TEST_F(CLRStoreIntegrityTest, DamageFoundWhileOpenStopsEveryWrite)
{
    struct Case
    {
        const char *name;
        bool zeroes; // zeroed pages are always met as corrupt; random ones surely by the check
        bool check;
    };
    for (const Case &c : {Case{"found by the full check", false, true}, Case{"met by a read", true, false}}) {
        controller.reset();
        QDir(storeFolder()).removeRecursively();
        openStore();
        fill();
        damage(storePath(), 8192, c.zeroes);
        const QByteArray store = digest(storePath());

        openStore();
        QSignalSpy told(controller.get(), &CLRCoreDataController::storeDamaged);
        if (c.check) {
            EXPECT_TRUE(controller->verify().isDamage()) << c.name;
        } else {
            for (CLRTask *task : context()->executeFetchRequest({}).toList())
                task->title();
        }
        QCoreApplication::processEvents();
        EXPECT_TRUE(controller->isDamaged()) << c.name;
        ASSERT_EQ(told.size(), 1) << c.name;
        EXPECT_TRUE(told.first().first().toString().startsWith(storePath() + QStringLiteral(" is damaged.")))
            << c.name;
        expectUntouched(store, digest(storePath() + QStringLiteral("-wal")), c.name);
    }
}

TEST_F(CLRStoreIntegrityTest, AStoreThatCannotBeCreatedIsNotMadeFromNothing)
{
    using Kind = CLRStoreFailure::Kind;
    controller.reset();
    for (const bool empty : {false, true}) {
        QDir(storeFolder()).removeRecursively();
        QDir().mkpath(storeFolder());
        if (empty)
            QFile(storePath()).open(QIODevice::WriteOnly);
        controller = std::make_unique<CLRCoreDataController>(storeFolder());
        controller->setCreatesStore(false);
        collaborate(*controller);
        controller->setup();
        EXPECT_FALSE(controller->ready());
        EXPECT_EQ(controller->loadFailure().kind(), empty ? Kind::Empty : Kind::Missing);
        controller.reset();
        EXPECT_EQ(QFileInfo(storePath()).exists(), empty);
        EXPECT_EQ(QFileInfo(storePath()).size(), 0);
        EXPECT_FALSE(QFile::exists(storePath() + QStringLiteral("-wal")));
    }
}

// Other users on the machine cannot read the tasks, whatever the umask.
TEST_F(CLRStoreIntegrityTest, TheStoreAndTheSettingsArePrivate)
{
    struct Case
    {
        const char *name;
        int folderMode; // a folder and store left by an earlier Nivra; 0: none
        mode_t umask;
    };
    for (const Case &c : {Case{"new, umask 022", 0, 022}, Case{"new, umask 077", 0, 077},
                          Case{"new, umask 000", 0, 0}, Case{"made open by an earlier Nivra", 0755, 022}}) {
        controller.reset();
        QDir(storeFolder()).removeRecursively();
        if (c.folderMode) {
            QDir().mkpath(storeFolder());
            ::chmod(QFile::encodeName(storeFolder()).constData(), static_cast<mode_t>(c.folderMode));
            {
                SqliteDatabase old;
                old.open(storePath());
                CLRStoreSchema::migrateTo(old, 2, nullptr);
            }
            ::chmod(QFile::encodeName(storePath()).constData(), 0644);
        }
        const mode_t previous = ::umask(c.umask);
        openStore();
        newTask(QStringLiteral("private"));
        EXPECT_TRUE(controller->saveContext()) << c.name;
        const QString settingsFolder = env.path(QStringLiteral("settings-%1").arg(c.umask));
        const QString settingsFile = settingsFolder + QStringLiteral("/nivra.conf");
        if (c.folderMode) {
            QDir().mkpath(settingsFolder);
            ::chmod(QFile::encodeName(settingsFolder).constData(), 0700);
            QFile(settingsFile).open(QIODevice::WriteOnly);
            ::chmod(QFile::encodeName(settingsFile).constData(), 0666);
        }
        CLROptionsController settings(settingsFile);
        settings.userDidEnterTheApp();
        ::umask(previous);

        EXPECT_EQ(modeOf(storeFolder()), 0700) << c.name;
        for (const char *suffix : {"", "-wal", "-shm"})
            EXPECT_EQ(modeOf(storePath() + QLatin1String(suffix)), 0600) << c.name << suffix;
        EXPECT_EQ(modeOf(settingsFolder), 0700) << c.name;
        EXPECT_EQ(modeOf(settingsFile), 0600) << c.name;
    }
}

// Who works on a store: the first process alone may check it; the others wait for
// that and then share it; the app's own lock tells them a Nivra app runs.
TEST_F(CLRStoreIntegrityTest, ProcessesOnOneStoreTakeTurnsWithTheCheck)
{
    using Result = CLRStoreLock::Result;
    const QString file = env.path(QStringLiteral("elsewhere/tasks.sqlite"));
    QDir().mkpath(env.path(QStringLiteral("elsewhere")));
    CLRStoreLock first(file);
    CLRStoreLock second(file);
    CLRStoreLock third(file);
    ASSERT_EQ(first.acquire(0), Result::Alone);
    EXPECT_EQ(second.acquire(30), Result::TimedOut); // the first is still checking
    first.share();
    EXPECT_EQ(second.acquire(30), Result::Shared);
    EXPECT_EQ(third.acquire(30), Result::Shared);

    const QString folder = CLRStoreLock::runtimeFolder();
    EXPECT_EQ(modeOf(folder), 0700);
    EXPECT_TRUE(CLRStoreLock::appLockFile(file).startsWith(folder + QLatin1Char('/')));
    // The same store reached through a link is the same store.
    QFile::link(env.path(QStringLiteral("elsewhere")), env.path(QStringLiteral("link")));
    EXPECT_EQ(CLRStoreLock::appLockFile(env.path(QStringLiteral("link/tasks.sqlite"))),
              CLRStoreLock::appLockFile(file));
    EXPECT_FALSE(CLRStoreLock::appIsRunning(file));
    {
        CLRLockFile app(CLRStoreLock::appLockFile(file));
        ASSERT_TRUE(app.tryLockExclusive());
        EXPECT_TRUE(CLRStoreLock::appIsRunning(file));
    }
    EXPECT_FALSE(CLRStoreLock::appIsRunning(file));
}
