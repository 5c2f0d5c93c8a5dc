/*
 * Runs random sequences of commands against one store through the command line, then checks that
 * the store's export --json, imported into an empty store, exports again as the very same text.
 * CommandMaker draws each command from a std::mt19937 seeded once per run, and the identifiers it
 * may name come from the export taken after the previous command, so commands and exports
 * alternate strictly. Each of the two rounds restores into its own new file. The seed is printed,
 * recorded and attached to every failure, so NIVRA_TEST_SEED can replay a failing run.
 */
#include "CliRunner.h"

#include <QJsonArray>
#include <QJsonObject>

#include <iostream>
#include <random>

namespace {

// NIVRA_TEST_SEED repeats a run; otherwise every run tries new sequences.
unsigned seed()
{
    bool given = false;
    // toUInt leaves given false when the variable is unset or not a whole number, and only then is
    // a seed drawn from std::random_device.
    const unsigned fromEnvironment = qEnvironmentVariable("NIVRA_TEST_SEED").toUInt(&given);
    return given ? fromEnvironment : std::random_device()();
}

// Builds random commands over the tasks a store holds, reaching for the edges
// the command line accepts: the last years of the calendar, the largest habit
// periods, titles with control characters, text in every line-end style.
class CommandMaker
{
public:
    // The same seed yields the same commands only while the stores answer the same way, since
    // next() also depends on the identifiers it is given.
    explicit CommandMaker(unsigned seed) : m_random(seed) {}

    QStringList next(const QStringList &identifiers)
    {
        const QString id = identifiers.isEmpty() ? QString() : pick(identifiers);
        // number is inclusive at both ends, so this draws one of nine values: 0 and 1 add (2 in
        // 9), 8 falls to default and imports. With no identifiers the switch is forced to 0, which
        // is why the first command of a run is always an add.
        switch (identifiers.isEmpty() ? 0 : number(0, 8)) {
        case 0:
        case 1: {
            QStringList add{QStringLiteral("add"), title()};
            // About one add in three names an existing task as its parent.
            if (!id.isEmpty() && number(0, 2) == 0)
                add << QStringLiteral("--parent") << id;
            return add + when();
        }
        case 2:
            return snooze(id);
        case 3:
            return {QStringLiteral("complete"), id};
        case 4:
            return {QStringLiteral("organize"), id};
        case 5:
            return {QStringLiteral("remove"), id};
        case 6:
            return habit(id);
        case 7:
            return {QStringLiteral("habit"), id, QStringLiteral("--off")};
        default:
            return {QStringLiteral("import"), QStringLiteral("-")};
        }
    }

    // The text fed to an import: one to six lines, each with a mixed indent and its own line end,
    // so one outline can mix "\n", "\r\n" and "\r". A line may hold only its indent, because a
    // title can be empty.
    QByteArray outline()
    {
        const char *const ends[] = {"\n", "\r\n", "\r"};
        const char *const indents[] = {"", "    ", "\t", "  ", "        ", "\t  ", "   \t"};
        QByteArray text;
        for (int line = number(1, 6); line > 0; --line)
            text += QByteArray(pick(indents)) + title().toUtf8() + pick(ends);
        return text;
    }

private:
    // A new distribution on each call, drawing from the shared m_random; both bounds are included.
    int number(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    // Serves C arrays and QStringList alike. The size comes from the distance between the
    // iterators, and the result is a reference to the chosen element.
    template <typename List> auto pick(const List &list) -> decltype(*std::begin(list))
    {
        const auto size = static_cast<int>(std::end(list) - std::begin(list));
        return *(std::begin(list) + number(0, size - 1));
    }

    // Joins one to three pieces; when every piece drawn is the empty one, the title is empty.
    QString title()
    {
        const char *const pieces[] = {
            "Buy milk", "!Call",       "\"quoted\"", "back\\slash", "✓ done", "tab\there", "\x1b[31mred",
            "bell\a",   "wide    gap", " lead",      "trail ",      "日本語", ""};
        QString text;
        for (int n = number(1, 3); n > 0; --n)
            text += QString::fromUtf8(pick(pieces));
        return text;
    }

    QString word()
    {
        const char *const words[] = {"now",      "soon",    "hour",      "later",      "afternoon", "evening",
                                     "tomorrow", "weekend", "next-week", "next-month", "someday"};
        return QLatin1String(pick(words));
    }

    QString date()
    {
        // Some of these times carry no offset, some an offset and some Z, and one has fractional
        // seconds.
        const char *const dates[] = {"2026-03-10T18:00",          "2026-03-29T02:30",
                                     "2026-10-25T02:30+02:00",    "9999-12-30T12:00:00+00:00",
                                     "9999-12-30T23:59:59+14:00", "0001-01-02T12:00:00Z",
                                     "0001-01-03T00:00",          "2000-02-29T23:59:59.999+05:30"};
        return QLatin1String(pick(dates));
    }

    QStringList when()
    {
        switch (number(0, 2)) {
        case 0:
            return {};
        case 1:
            return {QStringLiteral("--when"), word()};
        default:
            return {QStringLiteral("--at"), date()};
        }
    }

    QStringList snooze(const QString &id)
    {
        if (number(0, 1))
            return {QStringLiteral("snooze"), id, word()};
        return {QStringLiteral("snooze"), id, QStringLiteral("--at"), date()};
    }

    QStringList habit(const QString &id)
    {
        const char *const units[] = {"day", "week", "month", "year"};
        // 999 is also the upper bound of number(1, 999) below, so half the draws land on a bound
        // or a small value on purpose and the rest spread over the range.
        const int extremes[] = {1, 2, 3, 999};
        QStringList rule{
            QStringLiteral("habit"),   id,
            QStringLiteral("--every"), QString::number(number(0, 1) ? pick(extremes) : number(1, 999)),
            QStringLiteral("--unit"),  QLatin1String(pick(units))};
        if (number(0, 1))
            rule << QStringLiteral("--times")
                 << QString::number(number(0, 1) ? pick(extremes) : number(1, 999));
        if (number(0, 1))
            rule << QStringLiteral("--days") << QStringLiteral("mon,sun");
        return rule;
    }

    std::mt19937 m_random;
};

} // namespace

// Whatever a sequence of commands makes of a store, its export --json restores
// into an empty store as the same store.
class CLRCommandLineRoundTripTest : public CliRunner
{
protected:
    CLRCommandLineRoundTripTest() { timeZone = "Europe/Berlin"; }

    // Before the first export, exported is empty. fromJson then gives a null document whose
    // "tasks" is undefined and whose array is empty, so the result is empty and next() makes an
    // add.
    QStringList identifiers(const QString &exported) const
    {
        QStringList result;
        for (const QJsonValue task :
             QJsonDocument::fromJson(exported.toUtf8())[QLatin1String("tasks")].toArray())
            result << task[QLatin1String("uniqueIdentifier")].toString();
        return result;
    }
};

TEST_F(CLRCommandLineRoundTripTest, TheExportOfAnyStoreTheCommandLineMakesRestores)
{
    const unsigned runSeed = seed();
    // Printed before any command runs, so the seed is visible even if the test stops early.
    std::cout << "[ SEED     ] NIVRA_TEST_SEED=" << runSeed << std::endl;
    RecordProperty("seed", std::to_string(runSeed));
    SCOPED_TRACE(testing::Message() << "NIVRA_TEST_SEED=" << runSeed);
    CommandMaker maker(runSeed);
    constexpr int rounds = 2;
    constexpr int commandsPerRound = 25;
    QString exported;
    for (int round = 0; round < rounds; ++round) {
        for (int step = 0; step < commandsPerRound; ++step) {
            // Identifiers come from the export after the previous command. A command may therefore
            // name a task that it or an earlier command has removed, and it must still exit with
            // 0.
            const QStringList command = maker.next(identifiers(exported));
            // Only import reads standard input. Every other command gets empty input.
            const QByteArray input =
                command.first() == QLatin1String("import") ? maker.outline() : QByteArray();
            const Result result = nivra(command, input);
            // ASSERT rather than EXPECT: every later command depends on the store this one left.
            ASSERT_EQ(result.exitCode, 0)
                << command.join(QLatin1Char(' ')).toStdString() << ": " << result.err.toStdString();
            // The export feeds the next command's identifiers and is also the text the restore is
            // compared against at the end of the round.
            exported = ok({QStringLiteral("export"), QStringLiteral("--json")});
        }
        // A new file for each round, so round 1 restores into an empty store and not into round
        // 0's copy.
        const QString restored = path(QStringLiteral("restored-%1.sqlite").arg(round));
        const Result import =
            nivraOnDefaultStore({QStringLiteral("--store"), restored, QStringLiteral("import"),
                                 QStringLiteral("--json"), QStringLiteral("-")},
                                exported.toUtf8());
        ASSERT_EQ(import.exitCode, 0) << "round " << round << ": " << import.err.toStdString();
        // Compared as whole text, so any change in a field, its order or its formatting after the
        // round trip fails the test.
        EXPECT_EQ(nivraOnDefaultStore({QStringLiteral("--store"), restored, QStringLiteral("export"),
                                       QStringLiteral("--json")})
                      .out,
                  exported)
            << "round " << round;
    }
}
