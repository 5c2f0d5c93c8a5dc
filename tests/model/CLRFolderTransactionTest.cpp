/*
 * Checks that a folder transaction changes files as a unit. Each case runs some writes, and
 * possibly a commit, against a temporary folder. It then compares every entry of the folder, and a
 * file outside it, with a snapshot taken beforehand. Only a successful commit may change entries.
 * A failed write, a dropped transaction or a name leading out of the folder must leave everything
 * as it was, including a symbolic link.
 */
#include "model/CLRFolderTransaction.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <csignal>
#include <functional>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// Writes the bytes and then sets mode 0644 explicitly, so the snapshot does not depend on the
// process umask.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    ::chmod(QFile::encodeName(path).constData(), 0644);
}

// Every entry of the folder, hidden ones too: a file as its mode and content, a
// link as what it points to.
QMap<QString, QString> entries(const QString &folder)
{
    QMap<QString, QString> found;
    const QDir dir(folder);
    for (const QString &name :
         dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QString path = dir.filePath(name);
        struct stat info = {};
        ::lstat(QFile::encodeName(path).constData(), &info);
        if (S_ISLNK(info.st_mode)) {
            found.insert(name, QStringLiteral("-> ") + QFile::symLinkTarget(path));
            continue;
        }
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        // The mode is printed in octal, for example 0644 becomes 644, so a rewrite that changes
        // permissions shows up in the comparison.
        found.insert(name, QString::number(info.st_mode & 0777, 8) + QLatin1Char(' ') +
                               QString::fromUtf8(file.readAll()));
    }
    return found;
}

// Runs the write with files limited to `limit` bytes: a larger one fails as on a full disk.
bool writeLimited(CLRFolderTransaction &transaction, const QString &name, const QByteArray &data,
                  rlim_t limit)
{
    struct rlimit previous = {};
    ::getrlimit(RLIMIT_FSIZE, &previous);
    const struct rlimit small = {limit, previous.rlim_max};
    // SIGXFSZ is ignored while the limit holds, so going past it makes the write fail instead of
    // killing the test; the limit and the handler are both restored afterwards.
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &small);
    const bool written = transaction.write(name, data);
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, signal);
    return written;
}

} // namespace

// A transaction changes the folder's files all together when it commits, and not
// at all when anything fails or it is dropped; it never follows a link there.
TEST(CLRFolderTransactionTest, FilesChangeAllTogetherOrNotAtAll)
{
    struct Case
    {
        const char *name;
        std::function<bool(CLRFolderTransaction &)> run; // whether it committed
        QMap<QString, QString> changed;                  // the entries it changed
        QString error;
    };
    const Case cases[] = {
        {"committed, a link replaced, a name written twice",
         [](CLRFolderTransaction &t) {
             // The committed files appear with mode 600, the link is replaced by a regular file
             // instead of being written through, and the second write to a.ics wins.
             return t.write("a.ics", "new a") && t.write("link.ics", "new link") &&
                    t.write("a.ics", "newer a") && t.commit();
         },
         {{"a.ics", "600 newer a"}, {"link.ics", "600 new link"}},
         {}},
        {"a write fails half-way",
         [](CLRFolderTransaction &t) {
             // b.ics is 64 KiB under a 16 KiB limit, so that write fails after a.ics was already
             // written, and neither file may change.
             return t.write("a.ics", "new a") &&
                    writeLimited(t, "b.ics", QByteArray(64 * 1024, 'b'), 16 * 1024) && t.commit();
         },
         {},
         "the file would be too large."},
        {"dropped before its commit",
         [](CLRFolderTransaction &t) {
             t.write("a.ics", "new a");
             return false;
         },
         {},
         {}},
        {"a name leading out of the folder",
         [](CLRFolderTransaction &t) { return t.write("../outside", "new outside") && t.commit(); },
         {},
         {}},
    };
    for (const Case &c : cases) {
        QTemporaryDir root;
        const QString folder = root.filePath("folder");
        QDir().mkpath(folder);
        writeFile(root.filePath("outside"), "outside");
        writeFile(folder + "/a.ics", "old a");
        writeFile(folder + "/b.ics", "old b");
        QFile::link(root.filePath("outside"), folder + "/link.ics");
        // expected starts from the snapshot, and the case's changed entries are laid over it.
        QMap<QString, QString> expected = entries(folder);
        expected.insert(c.changed);

        // The umask is cleared while the transaction runs, so the 600 seen after a commit comes
        // from the transaction itself; it is restored afterwards.
        const mode_t umask = ::umask(0);
        QString error;
        bool committed = false;
        {
            CLRFolderTransaction transaction(folder);
            committed = c.run(transaction);
            // The error is read before the block ends and destroys the transaction.
            error = transaction.errorString();
        }
        ::umask(umask);

        // A case commits exactly when it lists changed entries.
        EXPECT_EQ(committed, !c.changed.isEmpty()) << c.name;
        EXPECT_EQ(entries(folder), expected) << c.name;
        // The link's target outside the folder must keep its content and its mode, whatever the
        // case did.
        EXPECT_EQ(entries(root.path()).value("outside"), "644 outside") << c.name;
        if (!c.error.isEmpty()) {
            EXPECT_EQ(error, c.error) << c.name;
        }
    }
}
