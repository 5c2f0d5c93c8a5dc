/*
 * Tests the quoting of Exec lines in XdgDesktopEntry and the round trip through a file.
 * execArguments must undo execLine for awkward paths. Reading a file takes only the first value
 * from the [Desktop Entry] group.
 */
#include "platform/linux/XdgDesktopEntry.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

// Programs in awkward places still start: every reserved character is quoted or
// escaped, and what is written reads back as the same arguments.
TEST(XdgDesktopEntryTest, ExecLinesReadBackAsTheArgumentsWritten)
{
    // Each case needs quoting or escaping: spaces, a double quote, $, backticks, a backslash, %, ;
    // and &. The last case also checks that an empty argument survives.
    const QList<QStringList> cases = {
        {"/usr/bin/nivra", "--background"},
        {"/home/ada/My Apps/nivra", "--background"},
        {"/opt/a\"quote/nivra"},
        {"/opt/$HOME`x`/back\\slash/nivra"},
        {"/opt/100%/nivra", "%f"},
        {"/opt/semi;colon&amp/nivra", ""},
    };
    for (const QStringList &arguments : cases) {
        const QString line = XdgDesktopEntry::execLine(arguments);
        EXPECT_EQ(XdgDesktopEntry::execArguments(line), arguments) << line.toStdString();
    }
    EXPECT_EQ(XdgDesktopEntry::execLine({"/opt/My Apps/nivra", "--background"}),
              "\"/opt/My Apps/nivra\" --background");
    // A literal % is doubled so that it is not read as a field code such as %f.
    EXPECT_EQ(XdgDesktopEntry::execLine({"/opt/100%/nivra"}), "/opt/100%%/nivra");
    // An unclosed quote gives an empty list, not a partial one.
    EXPECT_TRUE(XdgDesktopEntry::execArguments("\"/opt/unclosed --background").isEmpty());
}

TEST(XdgDesktopEntryTest, ValuesSurviveTheFileAndOnlyTheEntryGroupCounts)
{
    TestEnvironment env;
    const QString path = env.path("entry.desktop");
    XdgDesktopEntry entry;
    entry.setValue("Exec", XdgDesktopEntry::execLine({"/opt/back\\slash/nivra", "--background"}));
    entry.setValue("Comment", "two\nlines");
    ASSERT_TRUE(entry.write(path));
    const XdgDesktopEntry read = XdgDesktopEntry::read(path);
    EXPECT_EQ(XdgDesktopEntry::execArguments(read.value("Exec")),
              (QStringList{"/opt/back\\slash/nivra", "--background"}));
    EXPECT_EQ(read.value("Comment"), "two\nlines");

    QFile other(env.path("other.desktop"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    // Exec appears first in another group and then twice in the entry group. Only the first value
    // in the entry group must come back.
    other.write("[Desktop Action quit]\nExec=elsewhere\n[Desktop Entry]\nExec=nivra\nExec=second\n");
    other.close();
    EXPECT_EQ(XdgDesktopEntry::read(other.fileName()).value("Exec"), "nivra");
}
