// With no keyring on the desktop the password is refused as such, and never
// written to a file instead.
#include "platform/PrivateSessionBus.h"
#include "support/TestEnvironment.h"

#include "sync/caldav/CLRSyncPassword.h"

#include <QDirIterator>

#include <gtest/gtest.h>

namespace {

// Points the process's session bus at a private one and checks that both writing and reading the
// password report NoKeyring. It then scans every file under the test environment for the secret.
TEST(SyncPasswordTest, NoKeyringIsReportedAndNothingIsWrittenInTheClear)
{
    TestEnvironment env;
    PrivateSessionBus bus; // owns no keyring service
    ASSERT_FALSE(bus.address().isEmpty()) << bus.error().toStdString();
    // Set before any password call, so the keyring lookup goes to the private bus rather than the
    // desktop's.
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address().toUtf8());

    const QUrl server(QStringLiteral("https://dav.example.org/"));
    using Status = CLRSyncPassword::Status;
    const auto written = CLRSyncPassword::write(server, QStringLiteral("ada"), QStringLiteral("s3cret"));
    EXPECT_EQ(written.status, Status::NoKeyring) << written.error.toStdString();
    const auto read = CLRSyncPassword::read(server, QStringLiteral("ada"));
    EXPECT_EQ(read.status, Status::NoKeyring);
    EXPECT_TRUE(read.password.isEmpty());

    // Hidden files and subdirectories are included, so a secret stored in a dot-file anywhere
    // under the environment's root would still be found.
    QDirIterator files(env.path({}), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains("s3cret")) << file.fileName().toStdString();
    }
}

} // namespace
