#include "CliRunner.h"

#include "support/StackLimit.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

namespace {

// Deep enough that one stack frame per level overflows StackLimit::small.
constexpr int depth = 1000;

QString uid(int level)
{
    return QStringLiteral("CHAIN-%1").arg(level);
}

QByteArray chainDump()
{
    QByteArray json = R"({"version": 1, "tasks": [)";
    for (int level = 0; level < depth; ++level) {
        json += level ? ", " : "";
        json += QStringLiteral(R"({"uniqueIdentifier": "%1", "title": "Level %2")")
                    .arg(uid(level))
                    .arg(level)
                    .toUtf8();
        if (level > 0)
            json += QStringLiteral(R"(, "parent": "%1")").arg(uid(level - 1)).toUtf8();
        json += '}';
    }
    return json + "]}";
}

QByteArray chainCalendar()
{
    QByteArray ics = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Nivra tests//EN\r\n";
    // Children before their parents: each waits for the next item to place it.
    for (int level = depth - 1; level >= 0; --level) {
        ics += QStringLiteral("BEGIN:VTODO\r\nUID:%1\r\nSUMMARY:Level %2\r\n")
                   .arg(uid(level))
                   .arg(level)
                   .toUtf8();
        if (level > 0)
            ics += QStringLiteral("RELATED-TO;RELTYPE=PARENT:%1\r\n").arg(uid(level - 1)).toUtf8();
        ics += "END:VTODO\r\n";
    }
    return ics + "END:VCALENDAR\r\n";
}

} // namespace

class CLRCommandLineDeepChainTest : public CliRunner
{
};

// Every walk of the tree keeps its own stack: a chain of subtasks restored from
// either form lists, exports and goes again in one piece, under a stack that a
// recursion per level overflows.
TEST_F(CLRCommandLineDeepChainTest, AChainDeeperThanTheStackListsExportsAndRestores)
{
    const QString calendar = path(QStringLiteral("chain.ics"));
    {
        QFile file(calendar);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(chainCalendar());
    }
    const StackLimit stack(StackLimit::small);
    struct Case
    {
        const char *form;
        QStringList import;
    };
    const std::vector<Case> cases = {
        {"json", {QStringLiteral("import"), QStringLiteral("--json"), path(QStringLiteral("chain.json"))}},
        {"ics", {QStringLiteral("import"), QStringLiteral("--ics"), calendar}},
    };
    {
        QFile file(path(QStringLiteral("chain.json")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(chainDump());
    }
    for (const Case &c : cases) {
        SCOPED_TRACE(c.form);
        const QString store = QLatin1String(c.form) + QStringLiteral(".sqlite");
        okOn(store, c.import);

        QString outline;
        for (int level = 0; level < depth; ++level)
            outline += QString(4 * level, QLatin1Char(' ')) + QStringLiteral("Level %1\n").arg(level);
        EXPECT_EQ(okOn(store, {QStringLiteral("export")}), outline);
        const QString listing = okOn(store, {QStringLiteral("list"), QStringLiteral("organize")});
        const QStringList lines = listing.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), depth);
        // The deepest task's identity is its own short id: its neighbours share every shorter prefix.
        EXPECT_EQ(lines.last(), QString(4 * (depth - 1), QLatin1Char(' ')) + uid(depth - 1) +
                                    QStringLiteral("  Level %1").arg(depth - 1));

        // The nested listing holds each level once, each inside the one before.
        const QString nested =
            okOn(store, {QStringLiteral("list"), QStringLiteral("organize"), QStringLiteral("--json")});
        EXPECT_EQ(nested.count(QStringLiteral("\"children\": [")), depth);
        const qsizetype deepest = nested.indexOf(QStringLiteral("\"title\": \"Level %1\"").arg(depth - 1));
        EXPECT_TRUE(deepest >= 0 && deepest < nested.indexOf(QStringLiteral("\"title\": \"Level 0\"")));

        const QJsonArray dumped =
            QJsonDocument::fromJson(okOn(store, {QStringLiteral("export"), QStringLiteral("--json")})
                                        .toUtf8())[QLatin1String("tasks")]
                .toArray();
        ASSERT_EQ(dumped.size(), depth);
        for (const QJsonValue task : dumped) {
            const int level = task[QLatin1String("title")].toString().mid(6).toInt();
            EXPECT_EQ(task[QLatin1String("parent")].toString(), level ? uid(level - 1) : QString());
        }
        const QString folder = path(QLatin1String(c.form) + QStringLiteral("-folder"));
        okOn(store, {QStringLiteral("export"), QStringLiteral("--ics"), folder});
        EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), depth);

        // Removing the root takes the whole chain with it.
        okOn(store, {QStringLiteral("remove"), lines.first().section(QLatin1Char(' '), 0, 0)});
        EXPECT_EQ(
            okOn(store, {QStringLiteral("export"), QStringLiteral("--json")}).count(QStringLiteral("CHAIN-")),
            0);
    }
}
