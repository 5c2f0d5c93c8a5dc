// A title is one line whichever way it comes in, and stays one task on the way
// out and back.
#include "CliRunner.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

namespace {

// The title every entry must end with: the line break and the indentation after it become one
// space, and the trailing break is gone.
const QString cleaned = QStringLiteral("Call Bob about the invoice");

} // namespace

using CLRCommandLineTitleTest = CliRunner;

// Every way the command line takes a title in: one task, its title on one line.
TEST_F(CLRCommandLineTitleTest, ALineBreakInATitleBecomesASpaceAtEveryEntry)
{
    struct Entry
    {
        const char *what;
        QStringList arguments; // "FILE": a file holding `input`; otherwise `input` is stdin
        QByteArray input;
    };
    // One entry for each way a title comes in: as the argument of add, as JSON on stdin (the "-"
    // argument), and as an iCalendar file whose SUMMARY uses the backslash-n text escape for its
    // breaks.
    const Entry entries[] = {
        {"add", {QStringLiteral("add"), QStringLiteral("Call Bob\r\n  about the invoice\n")}, {}},
        {"import --json",
         {QStringLiteral("import"), QStringLiteral("--json"), QStringLiteral("-")},
         R"({"version": 1, "tasks": [{"uniqueIdentifier": "bob", "title": "Call Bob\r\n  about the invoice\n"}]})"},
        {"import --ics",
         {QStringLiteral("import"), QStringLiteral("--ics"), QStringLiteral("FILE")},
         "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//phone//EN\r\nBEGIN:VTODO\r\nUID:bob@phone\r\n"
         "SUMMARY:Call Bob\\n  about the invoice\\n\r\nEND:VTODO\r\nEND:VCALENDAR\r\n"},
    };
    for (const Entry &entry : entries) {
        // Each entry has its own store, named from `what` with spaces turned into dashes ("import
        // --ics" gives "import---ics.sqlite"), so the single-task check below never counts an
        // earlier entry's task.
        const QString store =
            path(QString::fromLatin1(entry.what).replace(QLatin1Char(' '), QLatin1Char('-')) +
                 QStringLiteral(".sqlite"));
        const QString file = path(QStringLiteral("input"));
        QStringList arguments = entry.arguments;
        // A "FILE" placeholder is replaced by a real file holding the input; without one, the
        // input goes to stdin and the file is left unwritten.
        const qsizetype fileAt = arguments.indexOf(QStringLiteral("FILE"));
        if (fileAt >= 0) {
            QFile input(file);
            ASSERT_TRUE(input.open(QIODevice::WriteOnly));
            input.write(entry.input);
            arguments[fileAt] = file;
        }
        const Result result = nivraOnDefaultStore(QStringList{QStringLiteral("--store"), store} + arguments,
                                                  fileAt >= 0 ? QByteArray() : entry.input);
        ASSERT_EQ(result.exitCode, 0) << entry.what << ": " << result.err.toStdString();
        // The title is read back through a JSON export of the same store, so the check covers the
        // stored value and not just what the command printed.
        const QJsonArray tasks =
            QJsonDocument::fromJson(nivraOnDefaultStore({QStringLiteral("--store"), store,
                                                         QStringLiteral("export"), QStringLiteral("--json")})
                                        .out.toUtf8())[QLatin1String("tasks")]
                .toArray();
        // One task, not two: the break did not split the title.
        ASSERT_EQ(tasks.size(), 1) << entry.what;
        EXPECT_EQ(tasks[0][QLatin1String("title")].toString(), cleaned) << entry.what;
    }
}
