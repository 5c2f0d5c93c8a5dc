// The synced folder as the sync engine sees it: a write that fails (a full
// disk) leaves the item as it was, a link in the folder is never an item nor
// followed, and what Nivra makes there is the user's alone.
#include "support/TinyFileSystem.h"

#include "sync/CLRCloudError.h"
#include "sync/CLRVdirFileSystem.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

// Returns "missing" when the file cannot be opened, so a lost file never matches an expected
// content, not even empty content.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
}

// Masks with 0777 to keep only the permission bits and drop the file type; the stat result is not
// checked, and the zeroed struct then gives 0.
unsigned modeOf(const QString &path)
{
    struct stat info = {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 0777;
}

} // namespace

TEST(CLRVdirFileSystemTest, AWriteOnAFullDiskLeavesTheItemAsItWas)
{
    QTemporaryDir root;
    TinyFileSystem disk(root.filePath("tiny"));
    // The small file system must be mounted before the disk can be filled; without it the test is
    // skipped.
    if (!disk.isMounted())
        GTEST_SKIP() << "needs root to mount a small file system";
    const QString folder = root.filePath("tiny/sync");
    CLRVdirFileSystem cloud(folder);
    cloud.prepare(true);
    // An empty ifMatch writes the item as new; the returned ETag is the one the later conditional
    // write uses.
    const QByteArray etag = cloud.put("a.ics", "old item", {});
    // The rest of the disk taken by other files.
    QFile filler(root.filePath("tiny/filler"));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    // Writes 4096-byte blocks until a write or a flush comes up short, which leaves the disk full.
    while (filler.write(QByteArray(4096, 'x')) == 4096 && filler.flush()) {
    }
    filler.close();

    try {
        // An 8192-byte item cannot fit on the full disk; FAIL() fires if the write does not throw.
        cloud.put("a.ics", QByteArray(8192, 'n'), etag);
        FAIL() << "the write succeeded";
    } catch (const CLRCloudError &error) {
        EXPECT_EQ(error.kind(), CLRCloudError::Kind::Transient); // tried again later
        EXPECT_TRUE(error.message().endsWith("a.ics: the disk is full.")) << error.message().toStdString();
    }
    EXPECT_EQ(readAll(folder + "/a.ics"), "old item");
    // QDir::Hidden is included so that a leftover hidden temporary file would also fail the check.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"a.ics"});
    // The listing still reports the old ETag, so the failed write changed nothing the sync can
    // see.
    EXPECT_EQ(cloud.list({}).changed.value("a.ics"), etag);
}

TEST(CLRVdirFileSystemTest, ALinkIsNeitherAnItemNorFollowed)
{
    QTemporaryDir root;
    const QString folder = root.filePath("sync");
    QDir().mkpath(folder);
    QFile outside(root.filePath("outside.ics"));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write("BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n");
    outside.close();
    // A symbolic link inside the folder that points at a calendar file outside it.
    QFile::link(outside.fileName(), folder + "/link.ics");
    CLRVdirFileSystem cloud(folder);

    // Neither listing nor fetch treats the link as an item.
    EXPECT_TRUE(cloud.list({}).changed.isEmpty());
    EXPECT_TRUE(cloud.fetch({"link.ics"}).empty());
    // The write puts a regular file in place of the link and leaves the file outside the folder as
    // it was.
    cloud.put("link.ics", "item", {});
    EXPECT_FALSE(QFileInfo(folder + "/link.ics").isSymLink());
    EXPECT_EQ(readAll(folder + "/link.ics"), "item");
    EXPECT_EQ(readAll(outside.fileName()), "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n");
}

TEST(CLRVdirFileSystemTest, TheFolderAndItsItemsAreTheUsersAloneWhateverTheUmask)
{
    QTemporaryDir root;
    const QString folder = root.filePath("new/sync");
    // With the umask at 0 the process adds no restriction, so the modes checked below come from
    // the code itself; the old mask is restored after the write.
    const mode_t umask = ::umask(0);
    CLRVdirFileSystem cloud(folder);
    cloud.prepare(true);
    cloud.put("a.ics", "item", {});
    ::umask(umask);
    // The parent directory "new" is created by prepare as well and gets 0700, like the sync
    // folder.
    EXPECT_EQ(modeOf(root.filePath("new")), 0700u);
    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_EQ(modeOf(folder + "/a.ics"), 0600u);
}
