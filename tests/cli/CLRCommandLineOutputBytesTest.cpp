#include "CliRunner.h"

#include <QFile>

namespace {

QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(NIVRA_TEST_FIXTURES "/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

} // namespace

class CLRCommandLineOutputBytesTest : public CliRunner
{
};

// Listings and backups are written as they are read, yet byte for byte as they
// were when each was built whole in memory first (the files beside the store's
// dump were written so): escapes, numbers, key order and indentation included.
TEST_F(CLRCommandLineOutputBytesTest, WrittenAsTheyAreReadTheyKeepTheirBytes)
{
    ok({QStringLiteral("import"), QStringLiteral("--json"), QStringLiteral("-")},
       fixture(QStringLiteral("odd-store.json")));
    const std::vector<std::pair<const char *, QStringList>> cases = {
        {"odd-store.export.json", {QStringLiteral("export"), QStringLiteral("--json")}},
        {"odd-store.export.txt", {QStringLiteral("export")}},
        {"odd-store.organize.json",
         {QStringLiteral("list"), QStringLiteral("organize"), QStringLiteral("--json")}},
        {"odd-store.organize.txt", {QStringLiteral("list"), QStringLiteral("organize")}},
        {"odd-store.do.json", {QStringLiteral("list"), QStringLiteral("do"), QStringLiteral("--json")}},
        {"odd-store.done.json", {QStringLiteral("list"), QStringLiteral("done"), QStringLiteral("--json")}},
    };
    for (const auto &[file, command] : cases)
        EXPECT_EQ(ok(command).toUtf8(), fixture(QLatin1String(file))) << file;
}
