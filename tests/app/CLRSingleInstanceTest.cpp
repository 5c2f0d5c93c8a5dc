#include "app/lifecycle/CLRSingleInstance.h"

#include "model/CLRStoreLock.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <functional>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

int modeOf(const QString &path)
{
    struct stat info = {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? static_cast<int>(info.st_mode & 0777)
                                                                   : -1;
}

// Runs as another user (nobody) in a child process: connects to the socket and asks
// for activation. The exit code says whether the connection was made.
int activateAsNobody(const QString &socketPath)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(3);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(socketPath);
        std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
        if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0)
            ::_exit(2);
        const char message[] = "activate\n";
        ::_exit(::write(fd, message, sizeof(message) - 1) > 0 ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void settle()
{
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        ::usleep(5000);
    }
}

} // namespace

class CLRSingleInstanceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previous = qgetenv("XDG_RUNTIME_DIR");
        ::chmod(QFile::encodeName(m_runtime.path()).constData(), 0700);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    }
    void TearDown() override { qputenv("XDG_RUNTIME_DIR", m_previous); }

    QString store() const { return m_data.filePath(QStringLiteral("Nivra.sqlite")); }

    QTemporaryDir m_runtime;
    QTemporaryDir m_data;
    QByteArray m_previous;
};

TEST_F(CLRSingleInstanceTest, TheFirstClaimsTheStoreAndASecondStartBringsItForward)
{
    using Claim = CLRSingleInstance::Claim;
    auto first = std::make_unique<CLRSingleInstance>(store());
    ASSERT_EQ(first->claim(), Claim::Alone);
    const QString folder = m_runtime.path() + QStringLiteral("/org.nivra.Nivra");
    EXPECT_TRUE(first->socketPath().startsWith(folder + QLatin1Char('/')));
    EXPECT_EQ(modeOf(folder), 0700);
    QSignalSpy activated(first.get(), &CLRSingleInstance::activationRequested);

    CLRSingleInstance second(store());
    EXPECT_EQ(second.claim(), Claim::Forwarded);
    settle();
    EXPECT_EQ(activated.size(), 1);

    // A Nivra that crashed leaves its socket; the next one, holding the lock, takes its place.
    const QString socket = first->socketPath();
    first.reset();
    QFile(socket).open(QIODevice::WriteOnly);
    CLRSingleInstance third(store());
    EXPECT_EQ(third.claim(), Claim::Alone);
}

TEST_F(CLRSingleInstanceTest, TheRuntimeFolderIsPrivateToTheUser)
{
    struct Case
    {
        const char *name;
        std::function<QByteArray()> runtime;
        bool session; // the session's folder is used, not the fallback of ours
    };
    const QString shared = m_data.filePath(QStringLiteral("shared"));
    const Case cases[] = {
        {"the session's", [this] { return QFile::encodeName(m_runtime.path()); }, true},
        {"none in the session", [] { return QByteArray(); }, false},
        {"another user's",
         [shared] {
             QDir().mkpath(shared);
             if (::chown(QFile::encodeName(shared).constData(), 65534, 65534) != 0)
                 return QByteArray();
             return QFile::encodeName(shared);
         },
         false},
    };
    for (const Case &c : cases) {
        if (!std::strcmp(c.name, "another user's") && ::geteuid() != 0)
            continue; // only root can plant a folder of another user's
        qputenv("XDG_RUNTIME_DIR", c.runtime());
        const QString folder = CLRStoreLock::runtimeFolder();
        EXPECT_EQ(modeOf(folder), 0700) << c.name;
        EXPECT_EQ(folder.startsWith(QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR")) + QLatin1Char('/')) &&
                      !qgetenv("XDG_RUNTIME_DIR").isEmpty(),
                  c.session)
            << c.name << " " << folder.toStdString();
    }
}

// When the runtime folder cannot be used, the locks and the socket go beside the
// store: a second app is still kept out (and finds the first), the command line
// still learns of the others, and nothing is written where the runtime folder
// should be. Where even that fails, the app does not start.
TEST_F(CLRSingleInstanceTest, WithoutItsRuntimeFolderNivraIsStillGuarded)
{
    using Claim = CLRSingleInstance::Claim;
    const QString elsewhere = m_data.filePath(QStringLiteral("elsewhere"));
    QDir().mkpath(elsewhere);
    struct Case
    {
        const char *name;
        std::function<void()> prepare;
        bool needsRoot;
    };
    const Case cases[] = {
        {"the runtime folder is a link",
         [&] { QFile::link(elsewhere, m_runtime.path() + QStringLiteral("/org.nivra.Nivra")); }, false},
        {"the temporary fallback is another user's",
         [&] {
             qputenv("XDG_RUNTIME_DIR", QByteArray());
             qputenv("TMPDIR", QFile::encodeName(m_data.path()));
             const QString fallback = m_data.filePath(QStringLiteral("nivra-runtime-%1").arg(::getuid()));
             QDir().mkpath(fallback);
             ::chmod(QFile::encodeName(fallback).constData(), 0700);
             ::chown(QFile::encodeName(fallback).constData(), 65534, 65534);
         },
         true},
    };
    const QByteArray tmp = qgetenv("TMPDIR");
    for (const Case &c : cases) {
        if (c.needsRoot && ::geteuid() != 0)
            continue; // only root can plant a folder of another user's
        c.prepare();
        const QString store = m_data.filePath(QStringLiteral("store/Nivra.sqlite"));
        auto first = std::make_unique<CLRSingleInstance>(store);
        ASSERT_EQ(first->claim(), Claim::Alone) << c.name;
        EXPECT_TRUE(first->socketPath().startsWith(m_data.filePath(QStringLiteral("store/")))) << c.name;
        QSignalSpy activated(first.get(), &CLRSingleInstance::activationRequested);
        CLRSingleInstance second(store);
        EXPECT_EQ(second.claim(), Claim::Forwarded) << c.name;
        settle();
        EXPECT_EQ(activated.size(), 1) << c.name;
        EXPECT_TRUE(CLRStoreLock::appIsRunning(store)) << c.name;
        CLRStoreLock checking(store);
        CLRStoreLock waiting(store);
        EXPECT_EQ(checking.acquire(0), CLRStoreLock::Result::Alone) << c.name;
        EXPECT_EQ(waiting.acquire(0), CLRStoreLock::Result::TimedOut) << c.name;
        EXPECT_EQ(QDir(elsewhere).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList())
            << c.name;

        // A store whose folder cannot be made: no lock at all.
        EXPECT_EQ(CLRSingleInstance(QStringLiteral("/proc/nivra/Nivra.sqlite")).claim(), Claim::Refused)
            << c.name;
        first.reset();
        QDir(m_runtime.path()).remove(QStringLiteral("org.nivra.Nivra"));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
        qputenv("TMPDIR", tmp);
    }
}

TEST_F(CLRSingleInstanceTest, AnotherUserIsNotHeard)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    CLRSingleInstance first(store());
    ASSERT_EQ(first.claim(), CLRSingleInstance::Claim::Alone);
    QSignalSpy activated(&first, &CLRSingleInstance::activationRequested);
    // The folder keeps others out; opened up here, the peer check still does.
    EXPECT_EQ(activateAsNobody(first.socketPath()), 2);
    for (const QString &path :
         {m_runtime.path(), m_runtime.path() + QStringLiteral("/org.nivra.Nivra"), first.socketPath()})
        ::chmod(QFile::encodeName(path).constData(), 0777);
    EXPECT_EQ(activateAsNobody(first.socketPath()), 0);
    settle();
    EXPECT_EQ(activated.size(), 0);
}
