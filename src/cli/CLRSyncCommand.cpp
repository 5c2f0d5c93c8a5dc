/*
 * Implements the sync command in two stages. prepare parses and cross-checks the options into
 * members: the mode, the folder or server details and the machine, wipe, check, list and import
 * flags. run then dispatches on them: status and off need no back end, while lists, the reminders
 * import, wipe, check and the ordinary step all get one through backEnd. backEnd takes its back
 * end from the saved settings in Step mode and from this command's options otherwise. A password
 * comes from stdin, the keyring, an environment variable or a hidden prompt, and keepPassword
 * stores one that worked. With --machine, results and cloud errors also go to stdout as
 * SyncMachineLines.
 */
#include "cli/CLRSyncCommand.h"

#include "cli/CLRCliArguments.h"
#include "cli/CLRCliError.h"
#include "cli/CLRCliSession.h"
#include "model/CLRCoreDataController.h"
#include "settings/CLROptionsController.h"
#include "sync/CLRCalDavConnector.h"
#include "sync/CLRCloudError.h"
#include "sync/CLRCloudReminders.h"
#include "sync/CLRSyncEngine.h"
#include "sync/CLRVdirFileSystem.h"
#include "sync/SyncMachineLines.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTextStream>

#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

// password() tries this variable third, after --password-stdin and the keyring, and before the
// terminal prompt.
const QString passwordVariable = QStringLiteral("NIVRA_SYNC_PASSWORD");

// A line from the terminal without echoing it.
QString readHidden(const QString &prompt)
{
    // The prompt goes to stderr so that stdout carries only the command's output.
    std::fprintf(stderr, "%s", prompt.toLocal8Bit().constData());
    termios saved{};
    // tcgetattr fails when stdin is not a terminal, for example a pipe; the echo setting is then
    // left alone and the line is read as it comes.
    const bool terminal = tcgetattr(STDIN_FILENO, &saved) == 0;
    if (terminal) {
        termios quiet = saved;
        // Only the ECHO bit is cleared, so line editing and Enter still behave as usual while
        // typing.
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    std::string line;
    std::getline(std::cin, line);
    if (terminal) {
        // The saved settings come back, and a newline is printed because the user's Enter was not
        // echoed.
        tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        std::fprintf(stderr, "\n");
    }
    // The line is decoded in the local 8-bit encoding, while --password-stdin decodes UTF-8.
    return QString::fromLocal8Bit(line.c_str());
}

} // namespace

QStringList CLRSyncCommand::usage() const
{
    return {QStringLiteral("sync"),
            QStringLiteral("sync --server URL --user NAME [--collection URL]"),
            QStringLiteral("sync --folder PATH"),
            QStringLiteral("sync --status"),
            QStringLiteral("sync --off"),
            QStringLiteral("sync --lists"),
            QStringLiteral("sync --reminders-from URL")};
}

// This method only checks which options go together and records them; it reads no settings and
// touches no network.
void CLRSyncCommand::prepare(const QStringList &arguments, bool storeExists)
{
    Q_UNUSED(storeExists);
    const CLRCliArguments args(arguments,
                               {{QStringLiteral("server"), true},
                                {QStringLiteral("user"), true},
                                {QStringLiteral("collection"), true},
                                {QStringLiteral("folder"), true},
                                {QStringLiteral("status")},
                                {QStringLiteral("off")},
                                {QStringLiteral("machine")},
                                {QStringLiteral("password-stdin")},
                                {QStringLiteral("wipe")},
                                {QStringLiteral("check")},
                                {QStringLiteral("lists")},
                                {QStringLiteral("reminders-from"), true}},
                               0, 0);
    m_machine = args.isSet(QStringLiteral("machine"));
    m_passwordFromStdin = args.isSet(QStringLiteral("password-stdin"));
    m_wipe = args.isSet(QStringLiteral("wipe"));
    m_check = args.isSet(QStringLiteral("check"));
    // The app runs its steps with the back end named and the settings its own.
    if (m_machine && !args.isSet(QStringLiteral("server")) && !args.isSet(QStringLiteral("folder")))
        throw CLRCliError(tr("--machine needs --server or --folder."));
    // --wipe and --check need --machine, which in turn needs --server or --folder.
    if ((m_wipe || m_check) && !m_machine)
        throw CLRCliError(tr("--wipe and --check are for the app's preferences only."));
    m_lists = args.isSet(QStringLiteral("lists"));
    m_remindersFrom = args.value(QStringLiteral("reminders-from"));
    if (m_lists || args.isSet(QStringLiteral("reminders-from"))) {
        // At most one of the four may be set. For example, --lists with --wipe counts 1+0+1+0 = 2
        // and is refused.
        if (int(m_lists) + int(args.isSet(QStringLiteral("reminders-from"))) + int(m_wipe) + int(m_check) > 1)
            throw CLRCliError(tr("Give one of --lists and --reminders-from."));
        // These two use the saved server, so --server is allowed only with --machine, where the
        // app names its back end itself.
        if (args.isSet(QStringLiteral("folder")) || args.isSet(QStringLiteral("status")) ||
            args.isSet(QStringLiteral("off")) || (args.isSet(QStringLiteral("server")) && !m_machine))
            throw CLRCliError(tr("--lists and --reminders-from use the sync server of the settings."));
        if (args.isSet(QStringLiteral("reminders-from")) && m_remindersFrom.isEmpty())
            throw CLRCliError(tr("--reminders-from needs the address of a task list (see --lists)."));
    }
    // When none of the four is set, m_mode keeps its default, Step, which syncs with whatever the
    // settings name.
    const int modes = int(args.isSet(QStringLiteral("server"))) + int(args.isSet(QStringLiteral("folder"))) +
                      int(args.isSet(QStringLiteral("status"))) + int(args.isSet(QStringLiteral("off")));
    if (modes > 1)
        throw CLRCliError(tr("Give one of --server, --folder, --status and --off."));
    if (args.isSet(QStringLiteral("folder"))) {
        m_mode = Mode::Folder;
        // The path is made absolute so that a saved folder does not depend on the working
        // directory of a later run.
        m_folder = QFileInfo(args.value(QStringLiteral("folder"))).absoluteFilePath();
    } else if (args.isSet(QStringLiteral("server"))) {
        m_mode = Mode::Server;
        // fromUserInput accepts an address typed without a scheme; the result must still have a
        // host.
        m_server = QUrl::fromUserInput(args.value(QStringLiteral("server")));
        m_user = args.value(QStringLiteral("user"));
        m_collection = args.value(QStringLiteral("collection"));
        if (!m_server.isValid() || m_server.host().isEmpty())
            throw CLRCliError(tr("\"%1\" is no server address.").arg(args.value(QStringLiteral("server"))));
        if (m_user.isEmpty())
            throw CLRCliError(tr("--server needs --user NAME."));
    } else if (args.isSet(QStringLiteral("status"))) {
        m_mode = Mode::Status;
    } else if (args.isSet(QStringLiteral("off"))) {
        m_mode = Mode::Off;
    }
}

// Status and Off never open a back end, so they return before the machine stream and the catch
// below.
void CLRSyncCommand::run(CLRCliSession &session, const QStringList &arguments)
{
    Q_UNUSED(arguments);
    CLROptionsController &options = session.options();
    CLRCoreDataController &store = session.store();
    if (m_mode == Mode::Status)
        return status(session, options);
    if (m_mode == Mode::Off) {
        // If forget fails, it throws before the setting is switched off, so the settings still say
        // sync is on.
        if (!CLRSyncEngine::forget(store))
            throw session.refusedWrite();
        options.setICloudEnabled(false);
        session.out() << tr("Sync is off. The tasks on the server or in the folder are left as they are.") << '\n';
        return;
    }

    // Machine lines go straight to stdout, separate from session.out().
    QTextStream machine(stdout);
    try {
        if (m_lists)
            return lists(session, options);
        if (!m_remindersFrom.isEmpty())
            return takeReminders(session, options);
        // A plain step needs sync already on; Folder and Server mode turn it on once their step
        // succeeds.
        if (m_mode == Mode::Step && !options.iCloudEnabled())
            throw CLRCliError(tr("Sync is off; turn it on with --server URL --user NAME or --folder PATH."));
        if (m_wipe)
            return wipe(session, options);
        if (m_check) {
            // The preferences' test: reach the collection (made when missing) and list it.
            std::unique_ptr<CLRCloudFileSystem> cloud = backEnd(options);
            cloud->prepare(true);
            // Counting the listed changes gives the number reported to the app's test.
            const qsizetype items = cloud->list(QString()).changed.size();
            keepPassword();
            machine << SyncMachineLines::checked(items) << Qt::endl;
            return;
        }
        std::unique_ptr<CLRCloudFileSystem> cloud = backEnd(options);
        CLRSyncEngine engine(store, *cloud);
        // The progress callback writes lines only in machine mode; otherwise progress is not
        // shown.
        const CLRSyncEngine::Summary summary = engine.step([&](double fraction) {
            if (m_machine) {
                machine << SyncMachineLines::progress(fraction) << Qt::endl;
            }
        });
        // This is reached only when the step did not throw, so only a password that worked is
        // stored.
        keepPassword();
        // The settings follow only a back end that worked, and only when the user asked here.
        if (m_machine) {
        } else if (m_mode == Mode::Folder) {
            // The folder replaces any saved server, so the settings keep one back end.
            options.setSyncFolder(m_folder);
            options.setSyncServer(QString());
        } else if (m_mode == Mode::Server) {
            options.setSyncServer(m_server.toString());
            options.setSyncUser(m_user);
            options.setSyncCollection(m_collection);
            // The folder is cleared because backEnd prefers a non-empty folder over the server.
            options.setSyncFolder(QString());
        }
        // Sync is switched on only when this run named a back end, and never by the app's own
        // machine steps.
        if (m_mode != Mode::Step && !m_machine)
            options.setICloudEnabled(true);
        if (m_machine) {
            machine << SyncMachineLines::done(summary) << Qt::endl;
            return;
        }
        session.out() << tr("Synced with %1: %2 received, %3 deleted here, %4 sent, %5 deleted there.")
                             .arg(cloud->description())
                             .arg(summary.received)
                             .arg(summary.removedHere)
                             .arg(summary.sent)
                             .arg(summary.removedThere);
        // The skipped count is added to the same line, before the newline.
        if (summary.skipped > 0)
            session.out() << ' ' << tr("%1 items could not be read (see the log).").arg(summary.skipped);
        session.out() << '\n';
    } catch (const CLRCloudError &error) {
        // The app gets the error's kind as a machine line first; the error is then raised as a CLI
        // error, like any other failure.
        if (m_machine)
            machine << SyncMachineLines::error(error.kind(), error.message()) << Qt::endl;
        throw CLRCliError(error.message());
    }
}

// The connector is loaded only when needed, so folder sync runs without it; a null loader or a
// null result is reported as a missing part.
CLRCalDavConnector *CLRSyncCommand::connector() const
{
    CLRCalDavConnector *found = m_loader ? m_loader() : nullptr;
    if (!found)
        throw CLRCliError(tr("The CalDAV part of Nivra (nivra_sync.so) is missing; reinstall Nivra."));
    return found;
}

std::unique_ptr<CLRCloudFileSystem> CLRSyncCommand::backEnd(CLROptionsController &options)
{
    // In Step mode the members are overwritten from the settings; the other modes keep what
    // prepare parsed, where exactly one of folder and server is set.
    if (m_mode == Mode::Step) {
        m_folder = options.syncFolder();
        m_server = QUrl(options.syncServer());
        m_user = options.syncUser();
        m_collection = options.syncCollection();
    }
    // A non-empty folder wins, and no password is asked for.
    if (!m_folder.isEmpty())
        return std::make_unique<CLRVdirFileSystem>(m_folder);
    if (m_server.isEmpty())
        throw CLRCliError(tr("Sync has no server or folder; turn it on with --server or --folder."));
    // The password is kept in m_password so that keepPassword and the task-list calls can use it
    // again.
    m_password = password(m_server, m_user);
    return connector()->open(m_server, m_user, m_password, m_collection);
}

void CLRSyncCommand::keepPassword()
{
    // A password that just worked is kept for the next step (when there is a keyring).
    QString keyringError;
    // Nothing is stored for a folder (empty password) or for a password that came from the
    // keyring; a failed store is only a warning on stderr.
    if (m_password.isEmpty() || m_passwordFromKeyring ||
        connector()->storePassword(m_server, m_user, m_password, &keyringError))
        return;
    std::fprintf(stderr, "nivra: %s\n",
                 qPrintable(tr("The password could not be kept (%1); you will be asked again.").arg(keyringError)));
}

// Sources are tried in order: a line on stdin with --password-stdin, the keyring, the environment
// variable, then a hidden prompt on an interactive terminal.
QString CLRSyncCommand::password(const QUrl &server, const QString &user)
{
    if (m_passwordFromStdin) {
        std::string line;
        std::getline(std::cin, line);
        return QString::fromUtf8(line.c_str());
    }
    QString keyringError;
    // A keyring hit sets m_passwordFromKeyring, so keepPassword does not write the same password
    // back.
    if (const std::optional<QString> kept = connector()->storedPassword(server, user, &keyringError)) {
        m_passwordFromKeyring = true;
        return *kept;
    }
    if (qEnvironmentVariableIsSet(qPrintable(passwordVariable)))
        return qEnvironmentVariable(qPrintable(passwordVariable));
    // The terminal prompt is used only for a person; the app's machine runs never prompt.
    if (isatty(STDIN_FILENO) && !m_machine)
        return readHidden(tr("Password for %1 at %2: ").arg(user, server.host()));
    // In machine mode the failure is a CredentialsRefused cloud error, so run's catch sends the
    // app a machine error line of that kind.
    if (m_machine)
        throw CLRCloudError(CLRCloudError::Kind::CredentialsRefused, tr("No password is kept for %1.").arg(user));
    // Otherwise the message names all three sources that were missing, with the keyring's own
    // error when there is one.
    throw CLRCliError(tr("No password for %1 at %2: none is kept (%3), no terminal to ask on, and %4 is not set.")
                          .arg(user, server.host(), keyringError.isEmpty() ? tr("none stored") : keyringError,
                               passwordVariable));
}

// Removes everything on the back end, treats an already gone collection as done, then clears the
// local sync state and reports an empty summary as a machine line.
void CLRSyncCommand::wipe(CLRCliSession &session, CLROptionsController &options)
{
    std::unique_ptr<CLRCloudFileSystem> cloud = backEnd(options);
    try {
        cloud->prepare(false);
        cloud->removeAll();
    } catch (const CLRCloudError &error) {
        if (error.kind() != CLRCloudError::Kind::CollectionGone) // nothing left to wipe
            throw;
    }
    if (!CLRSyncEngine::forget(session.store()))
        throw session.refusedWrite();
    QTextStream(stdout) << SyncMachineLines::done({}) << Qt::endl;
}

// This still goes through backEnd, so a server password is looked up here and is ready for the
// task-list calls.
std::unique_ptr<CLRCloudFileSystem> CLRSyncCommand::serverBackEnd(CLROptionsController &options)
{
    std::unique_ptr<CLRCloudFileSystem> cloud = backEnd(options);
    if (!m_folder.isEmpty())
        throw CLRCliError(tr("Task lists are on a CalDAV server; sync here goes through a folder."));
    return cloud;
}

namespace {

// How the sync list shows, to tell it from the others; empty when there is none yet.
QString syncListOf(CLRCloudFileSystem &sync)
{
    // prepare(false) is called before reading the description; a missing collection means there is
    // no sync list yet, and any other cloud error is passed on.
    try {
        sync.prepare(false);
        return sync.description();
    } catch (const CLRCloudError &error) {
        if (error.kind() != CLRCloudError::Kind::CollectionGone)
            throw;
    }
    return QString();
}

} // namespace

// Each task list on the account is opened and prepared to get its description; the one equal to
// the sync list's is marked as synced.
void CLRSyncCommand::lists(CLRCliSession &session, CLROptionsController &options)
{
    std::unique_ptr<CLRCloudFileSystem> sync = serverBackEnd(options);
    const QString synced = syncListOf(*sync);
    QTextStream machine(stdout);
    // m_server, m_user and m_password were filled by serverBackEnd just above.
    for (const CLRCalDavTaskList &list : connector()->taskLists(m_server, m_user, m_password)) {
        std::unique_ptr<CLRCloudFileSystem> opened =
            connector()->open(m_server, m_user, m_password, list.url.toString());
        opened->prepare(false);
        const bool isSync = opened->description() == synced;
        if (m_machine)
            machine << SyncMachineLines::taskList(isSync, list.url.toString(), list.name) << Qt::endl;
        else
            session.out() << list.name << "  " << list.url.toString()
                          << (isSync ? QStringLiteral("  ") + tr("(synced)") : QString()) << '\n';
    }
    keepPassword();
}

// Imports the open items of one task list, but refuses the list that sync already uses.
void CLRSyncCommand::takeReminders(CLRCliSession &session, CLROptionsController &options)
{
    std::unique_ptr<CLRCloudFileSystem> sync = serverBackEnd(options);
    std::unique_ptr<CLRCloudFileSystem> list =
        connector()->open(m_server, m_user, m_password, m_remindersFrom);
    list->prepare(false);
    // Its items are the store's own tasks: taking them would delete them
    // there and add them again here.
    if (list->description() == syncListOf(*sync))
        throw CLRCliError(tr("%1 is the task list Nivra syncs with; its items are your tasks already.")
                              .arg(list->description()));
    // The import goes into the session's context, and finish follows it; the password is stored
    // only after both succeed.
    const int imported = CLRCloudReminders::take(*list, session.context());
    session.finish();
    keepPassword();
    if (m_machine)
        QTextStream(stdout) << SyncMachineLines::taken(imported) << Qt::endl;
    else
        session.out() << tr("Reminders taken from %1: %2.").arg(list->description()).arg(imported) << '\n';
}

// Reads only the settings and the store's last sync time; it opens no back end, and an invalid
// time shows as "never".
void CLRSyncCommand::status(CLRCliSession &session, CLROptionsController &options)
{
    if (!options.iCloudEnabled()) {
        session.out() << tr("Sync: off") << '\n';
        return;
    }
    session.out() << tr("Sync: on") << '\n';
    if (!options.syncFolder().isEmpty())
        session.out() << tr("Folder: %1").arg(options.syncFolder()) << '\n';
    else
        session.out() << tr("Server: %1 (user %2)").arg(options.syncServer(), options.syncUser()) << '\n';
    const QDateTime last = CLRSyncEngine::lastSync(session.store());
    session.out() << tr("Last sync: %1")
                         .arg(last.isValid() ? QLocale().toString(last.toLocalTime(), QLocale::ShortFormat)
                                             : tr("never"))
                  << '\n';
}
