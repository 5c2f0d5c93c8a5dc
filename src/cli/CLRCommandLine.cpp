/*
 * Recognises and runs the sub-commands: isCommandLine decides from the first argument whether the
 * process is a command at all, and run builds a core application, strips --store, answers help and
 * version itself, and otherwise looks the name up in a table pairing each command with the store
 * access it needs. A found command is prepared before the session opens the store, then run, then
 * the session is closed so its held output reaches stdout. A CLRCliError thrown along the way ends
 * as one stderr line and exit code 2.
 */
#include "cli/CLRCommandLine.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Translations.h"
#include "cli/CLRAddCommand.h"
#include "cli/CLRCliError.h"
#include "cli/CLRCliOptionSwitch.h"
#include "cli/CLRCliSession.h"
#include "cli/CLRExportCommand.h"
#include "cli/CLRHabitCommand.h"
#include "cli/CLRIcsExportCommand.h"
#include "cli/CLRIcsImportCommand.h"
#include "cli/CLRImportCommand.h"
#include "cli/CLRListCommand.h"
#include "cli/CLRReportCommand.h"
#include "cli/CLRSnoozeCommand.h"
#include "cli/CLRSyncCommand.h"
#include "cli/CLRTaskOperationCommand.h"
#include "model/CLRCoreDataController.h"
#include "settings/CLROptionsController.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <cstring>
#include <map>
#include <memory>
#include <optional>

namespace CLRCommandLine {
namespace {

// The exit code for every refusal, also used when --store was given with no command after it.
constexpr int refused = 2;

using Access = CLRCliSession::Access;

// A command and the access its session opens the store with.
struct Entry
{
    std::unique_ptr<CLRCliCommand> command;
    Access access;
};

// Built anew on each call; isCommandLine builds one only to test a name, with no CalDAV loader.
// The std::map keeps names sorted, so --help lists the commands alphabetically.
std::map<QString, Entry> commands(CLRSyncCommand::ConnectorLoader calDav = nullptr)
{
    using Operation = CLRTaskOperationCommand::Operation;
    std::map<QString, Entry> all;
    all[QStringLiteral("list")] = {std::make_unique<CLRListCommand>(), Access::Reads};
    all[QStringLiteral("add")] = {std::make_unique<CLRAddCommand>(), Access::MayCreate};
    all[QStringLiteral("snooze")] = {std::make_unique<CLRSnoozeCommand>(), Access::Existing};
    all[QStringLiteral("complete")] = {std::make_unique<CLRTaskOperationCommand>(Operation::Complete),
                                       Access::Existing};
    all[QStringLiteral("organize")] = {std::make_unique<CLRTaskOperationCommand>(Operation::MoveToOrganize),
                                       Access::Existing};
    all[QStringLiteral("remove")] = {std::make_unique<CLRTaskOperationCommand>(Operation::Remove),
                                     Access::Existing};
    all[QStringLiteral("habit")] = {std::make_unique<CLRHabitCommand>(), Access::Existing};
    // import and export each switch on --ics; the entry's access covers both forms, so import
    // --ics may create the store and export --ics only reads it.
    all[QStringLiteral("import")] = {
        std::make_unique<CLRCliOptionSwitch>(QStringLiteral("ics"), std::make_unique<CLRIcsImportCommand>(),
                                             std::make_unique<CLRImportCommand>()),
        Access::MayCreate};
    all[QStringLiteral("export")] = {
        std::make_unique<CLRCliOptionSwitch>(QStringLiteral("ics"), std::make_unique<CLRIcsExportCommand>(),
                                             std::make_unique<CLRExportCommand>()),
        Access::Reads};
    all[QStringLiteral("report")] = {std::make_unique<CLRReportCommand>(), Access::Reads};
    all[QStringLiteral("sync")] = {std::make_unique<CLRSyncCommand>(calDav), Access::MayCreate};
    return all;
}

bool isHelp(const QString &argument)
{
    return argument == QLatin1String("--help") || argument == QLatin1String("-h");
}

bool isStoreOption(const QString &argument)
{
    return argument == QLatin1String("--store") || argument.startsWith(QLatin1String("--store="));
}

// Takes --store PATH (or --store=PATH) out of the arguments, wherever it stands.
QString takeStoreFile(QStringList &arguments)
{
    // Only the first --store is taken; a second one stays in the arguments for the command's own
    // parser.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("--")) // what follows is positional
            break;
        if (!isStoreOption(arguments.at(i)))
            continue;
        // With "=", the path is the rest of the argument; "--store=" alone gives an empty path and
        // the error below.
        const bool joined = arguments.at(i).contains(QLatin1Char('='));
        QString path =
            joined ? arguments.at(i).mid(static_cast<qsizetype>(std::strlen("--store="))) : QString();
        arguments.removeAt(i);
        // Without "=", the next argument is the path unless there is none or it is "--", so
        // "--store --" fails instead of taking "--" as a path.
        if (!joined && i < arguments.size() && arguments.at(i) != QLatin1String("--"))
            path = arguments.takeAt(i);
        if (path.isEmpty())
            throw CLRCliError(QCoreApplication::translate("CLRCommandLine", "--store needs a path."));
        return path;
    }
    return {};
}

// Whether the store the session will open is there already (the app's own when storeFile is empty).
bool storeExists(const QString &storeFile)
{
    // A controller made only to learn the path the session would open; setting the URL mirrors the
    // session's constructor.
    CLRCoreDataController store;
    if (!storeFile.isEmpty())
        store.setStoreURL(storeFile);
    return QFileInfo::exists(store.storeURL());
}

bool isVersion(const QString &argument)
{
    return argument == QLatin1String("version") || argument == QLatin1String("--version");
}

QString help(const std::map<QString, Entry> &all)
{
    QString text =
        QCoreApplication::translate("CLRCommandLine", "Usage: nivra [--store PATH] COMMAND [ARGUMENTS]\n"
                                                      "Without a command, nivra starts the desktop app.\n\n"
                                                      "Commands:\n");
    for (const auto &[name, entry] : all) {
        for (const QString &line : entry.command->usage())
            text += QStringLiteral("  nivra ") + line + QLatin1Char('\n');
    }
    text += QStringLiteral("  nivra version\n  nivra --help\n\n");
    text += QCoreApplication::translate(
        "CLRCommandLine", "The desktop app:\n"
                          "  nivra                open the window (a running Nivra comes forward)\n"
                          "  nivra --background   start in the tray without a window\n"
                          "  nivra --new-task     open the window with a new task to type\n\n"
                          "Options:\n"
                          "  -h, --help           show this help; after a command, its usage\n"
                          "  --version            show the version, as nivra version does\n\n");
    text += QCoreApplication::translate(
        "CLRCommandLine", "ID is a task's short id as listed (a longer prefix of its identifier works too).\n"
                          "SNOOZE is one of: now soon hour later afternoon evening tomorrow weekend "
                          "next-week next-month someday\n"
                          "--store PATH works on another store file instead of the app's.\n"
                          "Exit codes: 0 done, 2 refused (the message is on stderr; nothing was changed).\n");
    return text;
}

} // namespace

bool isCommandLine(int argc, char **argv)
{
    // The program name alone means the desktop app.
    if (argc < 2)
        return false;
    // Only the first argument decides: --store first counts even when no command follows, while an
    // app option such as --background does not.
    const QString first = QString::fromLocal8Bit(argv[1]);
    return isHelp(first) || isVersion(first) || isStoreOption(first) || commands().count(first) > 0;
}

int run(int argc, char **argv, const Clock &clock, CLRCalDavConnector *(*calDav)())
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Nivra"));
    QCoreApplication::setApplicationVersion(QStringLiteral(NIVRA_VERSION));
    // Held in an optional so a command that prints for programs can drop the translations and use
    // the English source texts.
    std::optional<Translations> translations(std::in_place);
    Clock::setShared(&clock);
    // The command's own messages say what went wrong; diagnostics still reach the journal.
    setNivraLogEchoesToStderr(false);
    QTextStream err(stderr);
    const std::map<QString, Entry> all = commands(calDav);

    QStringList arguments = QCoreApplication::arguments().mid(1);
    try {
        const QString storeFile = takeStoreFile(arguments);
        // Help given before the command name wins over the command and exits 0; no arguments left
        // after --store print the same help but exit 2.
        if (arguments.isEmpty() || isHelp(arguments.first())) {
            QTextStream(stdout) << help(all);
            return arguments.isEmpty() ? refused : 0;
        }
        const QString name = arguments.takeFirst();
        if (isVersion(name)) {
            QTextStream(stdout) << "nivra " << QCoreApplication::applicationVersion() << '\n';
            return 0;
        }
        const auto found = all.find(name);
        if (found == all.end())
            throw CLRCliError(
                QCoreApplication::translate("CLRCommandLine", "Unknown command \"%1\"; see nivra --help.")
                    .arg(name));
        // Help only right after the name shows that command's usage; later on it reaches the
        // command's own parser.
        if (!arguments.isEmpty() && isHelp(arguments.first())) {
            for (const QString &line : found->second.command->usage())
                QTextStream(stdout) << "nivra " << line << '\n';
            return 0;
        }
        if (found->second.command->printsForPrograms(arguments))
            translations.reset();
        // Runs before the session exists, so input the command refuses here leaves no new store
        // file behind.
        found->second.command->prepare(arguments, storeExists(storeFile));
        // The session opens the store with the command's access; a store that cannot be opened is
        // a CLRCliError caught below.
        CLRCliSession session(storeFile, found->second.access, *CLROptionsController::sharedController());
        found->second.command->run(session, arguments);
        // Only close puts the held output on stdout; a throw from run or close leaves it
        // unprinted.
        session.close();
        return 0;
    } catch (const CLRCliError &error) {
        err << "nivra: " << error.message() << '\n';
        return refused;
    }
}

} // namespace CLRCommandLine
