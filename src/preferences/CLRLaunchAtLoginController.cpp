/*
 * Turns launch at login on and off by writing the user's freedesktop autostart entry, and answers
 * whether the entry that applies starts a given program. The entry in effect is the user's own
 * file if it exists, else the first system-wide copy under $XDG_CONFIG_DIRS, and a user file
 * marked Hidden turns a system copy off. A QFileSystemWatcher watches the autostart folder (or the
 * config folder until that exists) and the entry file, and outside changes are announced through
 * launchAtLoginChanged. watch() runs again after each change because the watched paths can appear
 * or vanish.
 */
#include "preferences/CLRLaunchAtLoginController.h"

#include "base/Log.h"
#include "platform/linux/XdgDesktopEntry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString entryName = QStringLiteral("org.nivra.Nivra.desktop");
const QString backgroundOption = QStringLiteral("--background");

QString configHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

// The executable an Exec value runs: an absolute path as it is, a bare name found on PATH.
QString resolvedProgram(const QString &execLine)
{
    const QStringList arguments = XdgDesktopEntry::execArguments(execLine);
    if (arguments.isEmpty())
        return {};
    const QString program = arguments.first();
    // Example: Exec=nivra --background looks "nivra" up on PATH, while Exec=/usr/bin/nivra
    // --background uses the path as written.
    const QString found = QDir::isAbsolutePath(program) ? program : QStandardPaths::findExecutable(program);
    const QFileInfo info(found);
    // canonicalFilePath resolves symlinks and relative parts, so an entry that runs the program
    // through a link still matches. A missing or non-executable file gives empty, which
    // willLaunchAtLogin treats as not launching.
    return info.isFile() && info.isExecutable() ? info.canonicalFilePath() : QString();
}

// Case is ignored, so "False" and "FALSE" count as well.
bool isFalse(const QString &value)
{
    return value.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0;
}

bool isTrue(const QString &value)
{
    return value.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0;
}

} // namespace

// Both watcher signals re-arm the watch, because a removed path drops out of the watcher and a new
// one must be added, and then announce a possible change without checking that launchAtLogin()
// really differs.
CLRLaunchAtLoginController::CLRLaunchAtLoginController(const QString &program, QObject *parent)
    : QObject(parent), m_program(program.isEmpty() ? QCoreApplication::applicationFilePath() : program)
{
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        watch();
        emit launchAtLoginChanged();
    });
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, [this] {
        watch();
        emit launchAtLoginChanged();
    });
    watch();
}

QString CLRLaunchAtLoginController::autostartFolder()
{
    return configHome() + QStringLiteral("/autostart");
}

QString CLRLaunchAtLoginController::entryPath()
{
    return autostartFolder() + QLatin1Char('/') + entryName;
}

QString CLRLaunchAtLoginController::systemEntryPath()
{
    // An unset XDG_CONFIG_DIRS falls back to /etc/xdg. Empty parts, as in "a::b", are skipped, and
    // the first folder that holds the entry wins.
    const QString dirs = qEnvironmentVariable("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
    for (const QString &dir : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const QString path = dir + QStringLiteral("/autostart/") + entryName;
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

QString CLRLaunchAtLoginController::effectiveEntryPath()
{
    // The user's file wins even when it is hidden; that is how a Hidden copy switches a system one
    // off.
    return QFileInfo::exists(entryPath()) ? entryPath() : systemEntryPath();
}

void CLRLaunchAtLoginController::watch()
{
    // The folders may appear later: the config folder is watched only until the autostart
    // folder exists (other programs change it all the time).
    const bool autostartExists = QFileInfo::exists(autostartFolder());
    if (autostartExists && m_watcher.directories().contains(configHome()))
        m_watcher.removePath(configHome());
    // Adds the watched folder and the entry file, each only if it exists and is not watched yet,
    // since adding a missing path would not take.
    for (const QString &path : {autostartExists ? autostartFolder() : configHome(), entryPath()}) {
        if (QFileInfo::exists(path) && !m_watcher.files().contains(path) &&
            !m_watcher.directories().contains(path))
            m_watcher.addPath(path);
    }
}

bool CLRLaunchAtLoginController::launchAtLogin() const
{
    return willLaunchAtLogin(m_program);
}

void CLRLaunchAtLoginController::setLaunchAtLogin(bool launch)
{
    setLaunchAtLogin(launch, m_program);
    // Emitted even when nothing was written, so listeners re-read the real state.
    emit launchAtLoginChanged();
}

bool CLRLaunchAtLoginController::willLaunchAtLogin(const QString &program) const
{
    const QString path = effectiveEntryPath();
    // No entry anywhere: nothing starts at login.
    if (path.isEmpty())
        return false;
    const XdgDesktopEntry entry = XdgDesktopEntry::read(path);
    if (entry.isEmpty() || isTrue(entry.value(QStringLiteral("Hidden"))) ||
        isFalse(entry.value(QStringLiteral("X-GNOME-Autostart-enabled"))))
        return false;
    const QString resolved = resolvedProgram(entry.value(QStringLiteral("Exec")));
    // Example: Exec=/usr/bin/nivra --background, with the program given as a symlink to
    // /usr/bin/nivra, matches; an entry for any other executable does not.
    return !resolved.isEmpty() && resolved == QFileInfo(program).canonicalFilePath();
}

void CLRLaunchAtLoginController::setLaunchAtLogin(bool launch, const QString &program)
{
    // Asking for what is already so changes nothing: never a second entry, never a file the user removed.
    if (launch == willLaunchAtLogin(program))
        return;
    // With no system copy, turning off only deletes the user's file. With one, deleting would let
    // the system copy take effect again, so a Hidden entry is written instead.
    const bool systemCopy = !systemEntryPath().isEmpty();
    if (!launch && !systemCopy) {
        if (!QFile::remove(entryPath()))
            nivraLog(QStringLiteral("Error: the autostart entry %1 could not be removed").arg(entryPath()));
        return;
    }
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(autostartFolder())) {
        nivraLog(QStringLiteral("Error: the autostart folder %1 could not be made").arg(autostartFolder()));
        return;
    }
    XdgDesktopEntry entry;
    entry.setValue(QStringLiteral("Type"), QStringLiteral("Application"));
    entry.setValue(QStringLiteral("Name"), QStringLiteral("Nivra"));
    entry.setValue(QStringLiteral("Comment"), tr("Start Nivra in the tray when you log in"));
    // execLine quotes the path when it holds reserved characters, so a program path with spaces
    // stays one argument.
    entry.setValue(QStringLiteral("Exec"), XdgDesktopEntry::execLine({program, backgroundOption}));
    entry.setValue(QStringLiteral("Icon"), QStringLiteral("org.nivra.Nivra"));
    entry.setValue(QStringLiteral("Terminal"), QStringLiteral("false"));
    // A system-wide copy is overridden by a hidden one of the user's.
    if (!launch)
        entry.setValue(QStringLiteral("Hidden"), QStringLiteral("true"));
    // write replaces the file as a whole, so a reader never meets half an entry.
    if (!entry.write(entryPath()))
        nivraLog(QStringLiteral("Error: the autostart entry %1 could not be written").arg(entryPath()));
    // The autostart folder may have just been made: watch() moves the watch from the config folder
    // to it and picks up the new file.
    watch();
}
