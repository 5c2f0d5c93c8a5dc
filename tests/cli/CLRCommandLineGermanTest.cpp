/*
 * Runs the tool under a German locale against three tasks snoozed to now, tomorrow and next week.
 * It checks that the plain listing titles its sections in German while the JSON listing keeps the
 * English section names.
 */
#include "CliRunner.h"

#include <QJsonArray>

// A German user reads the command line in German; JSON, which programs read, stays English.
class CLRCommandLineGermanTest : public CliRunner
{
protected:
    // The locale is set in the constructor, which runs before SetUp adds the tasks, so every run
    // in the fixture uses it.
    CLRCommandLineGermanTest() { locale = "de_DE.UTF-8"; }

    void SetUp() override
    {
        ok({QStringLiteral("add"), QStringLiteral("Stretch"), QStringLiteral("--when"),
            QStringLiteral("now")});
        ok({QStringLiteral("add"), QStringLiteral("Call mom"), QStringLiteral("--when"),
            QStringLiteral("tomorrow")});
        ok({QStringLiteral("add"), QStringLiteral("Pay rent"), QStringLiteral("--when"),
            QStringLiteral("next-week")});
    }
};

TEST_F(CLRCommandLineGermanTest, ListsTheDoSectionsInGerman)
{
    EXPECT_EQ(masked(ok({QStringLiteral("list"), QStringLiteral("do")})),
              QStringLiteral("Jetzt erledigen\n"
                             "  ID  Stretch  2026-03-10 10:20\n"
                             "Morgen\n"
                             "  ID  Call mom  2026-03-11 08:00\n"
                             "Nächste Woche\n"
                             "  ID  Pay rent  2026-03-16 08:00\n"));
}

TEST_F(CLRCommandLineGermanTest, JsonKeepsTheEnglishSectionNames)
{
    const QJsonArray doList =
        json({QStringLiteral("list"), QStringLiteral("do"), QStringLiteral("--json")}).array();
    ASSERT_EQ(doList.size(), 3);
    // Index 1 is the second section, the one holding tomorrow's task. Its name must read
    // "Tomorrow" even though the plain listing says "Morgen".
    EXPECT_EQ(doList[1][QLatin1String("section")].toString(), QStringLiteral("Tomorrow"));
}
