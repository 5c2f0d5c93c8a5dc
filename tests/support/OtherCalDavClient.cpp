/*
 * Runs a short Python caldav script as a separate process against the test server and returns its
 * trimmed standard output.
 */
#include "OtherCalDavClient.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

QString otherCalDavClient(const RadicaleServer &server, const QUrl &collection, const char *script)
{
    // Debian's own Python, which python3-caldav installs for.
    const QString python =
        QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    QProcess process;
    // The preamble reads the server URL, user, password and collection from argv[1] to argv[4]; an
    // empty collection leaves calendar as None, and the caller's script runs after it.
    process.start(python,
                  {QStringLiteral("-c"),
                   QStringLiteral("import sys, caldav, datetime\n"
                                  "client = caldav.DAVClient(url=sys.argv[1], username=sys.argv[2], "
                                  "password=sys.argv[3])\n"
                                  "principal = client.principal()\n"
                                  "calendar = client.calendar(url=sys.argv[4]) if sys.argv[4] else None\n") +
                       QString::fromUtf8(script),
                   server.url().toString(), server.user(), server.password(), collection.toString()});
    process.waitForFinished(30000);
    // A nonzero exit only records a non-fatal failure showing the script's stderr; the output is
    // returned either way.
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}
