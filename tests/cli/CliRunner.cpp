/*
 * Runs the nivra binary as a child process in a private, pinned environment and collects its exit
 * code, stdout and stderr. Every entry point ends in the three-argument start, which builds the
 * environment, runs the binary under faketime at `now` or directly, writes the input to stdin and
 * closes it; finish then waits and reads both streams. nivra and ok put --store with the test's
 * store before the arguments, nivraOn and okOn a file in the temp folder, and nivraAtOnce starts
 * every process before waiting on any.
 */
#include "CliRunner.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

std::unique_ptr<QProcess> CliRunner::start(const QStringList &arguments, const QByteArray &input) const
{
    // The faked clock is the default; setting onRealClock runs every command on the wall clock.
    return start(arguments, input, !onRealClock);
}

std::unique_ptr<QProcess> CliRunner::startOnRealClock(const QStringList &arguments) const
{
    // No input is written, but stdin is still closed once the process starts, so a command reading
    // it sees end of file.
    return start(arguments, {}, false);
}

std::unique_ptr<QProcess> CliRunner::start(const QStringList &arguments, const QByteArray &input, bool fakeClock) const
{
    // Starting from the system environment keeps PATH, so faketime is found by name; the XDG
    // folders then point into the temp folder, away from the user's own settings and data.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_dir.filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("TZ"), QString::fromLatin1(timeZone));
    environment.insert(QStringLiteral("LANG"), QString::fromLatin1(locale));
    environment.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(locale));
    environment.remove(QStringLiteral("LANGUAGE")); // it would come before both
    // libfaketime is preloaded; a sanitizer build must not insist on coming first.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("verify_asan_link_order=0"));
    // Only the wall clock stands still; Qt's timers run on the real monotonic clock.
    environment.insert(QStringLiteral("FAKETIME_DONT_FAKE_MONOTONIC"), QStringLiteral("1"));
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment);
    // faketime -f with `now` holds the wall clock the binary sees at that local time.
    if (fakeClock)
        process->start(QStringLiteral("faketime"),
                       QStringList{QStringLiteral("-f"), now, QStringLiteral(NIVRA_BINARY)} + arguments);
    else // nivra itself, so that a kill reaches it
        process->start(QStringLiteral(NIVRA_BINARY), arguments);
    if (process->waitForStarted()) {
        process->write(input);
        process->closeWriteChannel();
    }
    return process;
}

CliRunner::Result CliRunner::finish(QProcess &process)
{
    // A process that never started is not waited on; its Result keeps the defaults, exit code -1
    // and empty output.
    if (process.state() == QProcess::NotRunning && process.error() == QProcess::FailedToStart)
        return {};
    // Waits up to 60 seconds; a crash or a kill reports -1 instead of an exit code, so a test
    // expecting 0 fails.
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

CliRunner::Result CliRunner::run(const QStringList &arguments, const QByteArray &input) const
{
    return finish(*start(arguments, input));
}

std::vector<CliRunner::Result> CliRunner::nivraAtOnce(const std::vector<QStringList> &commands) const
{
    // All processes start before the first is awaited, so the commands run side by side; results
    // come back in the order of the commands.
    std::vector<std::unique_ptr<QProcess>> processes;
    for (const QStringList &arguments : commands)
        processes.push_back(start(QStringList{QStringLiteral("--store"), storePath()} + arguments, {}));
    std::vector<Result> results;
    for (const auto &process : processes)
        results.push_back(finish(*process));
    return results;
}

CliRunner::Result CliRunner::nivra(const QStringList &arguments, const QByteArray &input) const
{
    return run(QStringList{QStringLiteral("--store"), storePath()} + arguments, input);
}

CliRunner::Result CliRunner::nivraOnDefaultStore(const QStringList &arguments, const QByteArray &input) const
{
    return run(arguments, input);
}

CliRunner::Result CliRunner::nivraOn(const QString &storeFile, const QStringList &arguments) const
{
    return nivraOnDefaultStore(QStringList{QStringLiteral("--store"), path(storeFile)} + arguments);
}

QString CliRunner::okOn(const QString &storeFile, const QStringList &arguments) const
{
    const Result result = nivraOn(storeFile, arguments);
    // EXPECT rather than ASSERT: a failing command is reported with its arguments and stderr, and
    // the test goes on with whatever it printed.
    EXPECT_EQ(result.exitCode, 0) << arguments.join(QLatin1Char(' ')).toStdString() << ": "
                                  << result.err.toStdString();
    return result.out;
}

QString CliRunner::ok(const QStringList &arguments, const QByteArray &input) const
{
    const Result result = nivra(arguments, input);
    EXPECT_EQ(result.exitCode, 0) << arguments.join(QLatin1Char(' ')).toStdString() << ": "
                                  << result.err.toStdString();
    return result.out;
}

QJsonDocument CliRunner::json(const QStringList &arguments) const
{
    return QJsonDocument::fromJson(ok(arguments).toUtf8());
}

QString CliRunner::identifierOf(const QString &title) const
{
    // Searches the JSON export for an exact title; the first match wins, and no match gives an
    // empty string.
    for (const QJsonValue task :
         json({QStringLiteral("export"), QStringLiteral("--json")})[QLatin1String("tasks")].toArray()) {
        if (task[QLatin1String("title")].toString() == title)
            return task[QLatin1String("uniqueIdentifier")].toString();
    }
    return {};
}

QString CliRunner::masked(const QString &listing)
{
    // At each line start (MultilineOption makes ^ match there), after any indentation, a run of
    // four or more characters that begins with an uppercase hex digit and continues with hex
    // digits or dashes, when two spaces follow; the indentation is kept, so "    3F2A-9  child"
    // becomes "    ID  child".
    static const QRegularExpression shortId(QStringLiteral("^( *)[0-9A-F][0-9A-F-]{3,}(?=  )"),
                                            QRegularExpression::MultilineOption);
    return QString(listing).replace(shortId, QStringLiteral("\\1ID"));
}
