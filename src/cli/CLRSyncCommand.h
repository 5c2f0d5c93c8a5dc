#pragma once

#include "cli/CLRCliCommand.h"

#include <QCoreApplication>
#include <QUrl>

#include <memory>

class CLRCalDavConnector;
class CLRCloudFileSystem;
class CLROptionsController;

// `nivra sync`: turns sync on with a CalDAV server or a folder, runs one sync
// step, shows the state or turns sync off. The desktop app runs its steps
// through it too (--machine: progress and the result as lines for a program).
class CLRSyncCommand : public CLRCliCommand
{
    Q_DECLARE_TR_FUNCTIONS(CLRSyncCommand)
public:
    using ConnectorLoader = CLRCalDavConnector *(*)();
    explicit CLRSyncCommand(ConnectorLoader loader) : m_loader(loader) {}

    QStringList usage() const override;
    void prepare(const QStringList &arguments, bool storeExists) override;
    void run(CLRCliSession &session, const QStringList &arguments) override;

private:
    enum class Mode { Step, Folder, Server, Status, Off };
    void wipe(CLRCliSession &session, CLROptionsController &options);
    // The task lists on the sync account, and the reminders import from one.
    void lists(CLRCliSession &session, CLROptionsController &options);
    void takeReminders(CLRCliSession &session, CLROptionsController &options);
    // The sync back end, which must be a server (the task lists are there).
    std::unique_ptr<CLRCloudFileSystem> serverBackEnd(CLROptionsController &options);

    CLRCalDavConnector *connector() const;
    // The back end the settings (or this command's options) name.
    std::unique_ptr<CLRCloudFileSystem> backEnd(CLROptionsController &options);
    QString password(const QUrl &server, const QString &user);
    void keepPassword();
    void status(CLRCliSession &session, CLROptionsController &options);

    ConnectorLoader m_loader;
    Mode m_mode = Mode::Step;
    bool m_machine = false;
    bool m_passwordFromStdin = false;
    bool m_wipe = false;  // with --machine: the preferences' wipe
    bool m_check = false; // with --machine: the preferences' connection test
    bool m_lists = false;
    QString m_remindersFrom; // the task list whose open items become Do tasks
    bool m_passwordFromKeyring = false;
    QString m_folder;
    QUrl m_server;
    QString m_user;
    QString m_collection;
    QString m_password; // only while the command runs; never written anywhere but the keyring
};
