#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

// Starts Nivra in the tray when the user logs in, through the freedesktop
// autostart entry $XDG_CONFIG_HOME/autostart/org.nivra.Nivra.desktop, and
// reports whether the entry is in effect. A change of the entry made by hand
// or by another program is noticed and announced.
class CLRLaunchAtLoginController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool launchAtLogin READ launchAtLogin WRITE setLaunchAtLogin NOTIFY launchAtLoginChanged)
public:
    // program: the executable the entry starts (this one by default).
    explicit CLRLaunchAtLoginController(const QString &program = QString(), QObject *parent = nullptr);

    bool launchAtLogin() const;
    void setLaunchAtLogin(bool launch);

    // True when the entry in effect exists, is neither hidden nor disabled, and starts the program.
    bool willLaunchAtLogin(const QString &program) const;
    void setLaunchAtLogin(bool launch, const QString &program);

    // The user's own entry, and the folder it lives in.
    static QString entryPath();
    static QString autostartFolder();

signals:
    void launchAtLoginChanged();

private:
    // A system-wide copy of the entry (the first of $XDG_CONFIG_DIRS that has one), or empty.
    static QString systemEntryPath();
    // The entry that applies: the user's own, else a system-wide copy.
    static QString effectiveEntryPath();
    void watch();

    QString m_program;
    QFileSystemWatcher m_watcher;
};
