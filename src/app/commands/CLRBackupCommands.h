#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class CLRManagedObjectContext;
class QWidget;

// The window's "Export Backup..." and "Restore Backup..." entries: the command
// line's `export --json` and `import --json` (CLRTaskDump) behind file
// dialogs. The restore goes through the app's main context, so the lists show
// it at once; a file that cannot be restored changes nothing and says why.
class CLRBackupCommands : public QObject
{
    Q_OBJECT
public:
    CLRBackupCommands(CLRManagedObjectContext *context, QWidget *window, QObject *parent = nullptr);

    struct Outcome
    {
        bool done = false;
        QString message; // for the user: what went wrong, or what was restored; empty when declined
    };
    // The work of the entries without their dialogs. The backup file is the
    // user's alone to read, as the store is.
    Outcome exportTo(const QString &file) const;
    // confirm is asked, with the number of tasks, once the file is read and
    // found good; false restores nothing. None: restore without asking.
    Outcome restoreFrom(const QString &file, const std::function<bool(qsizetype)> &confirm = {});

    // The entries: a file dialog, the work, and a message box when it failed (or, for a restore, when it is
    // done).
    void exportBackup();
    void restoreBackup();

private:
    CLRManagedObjectContext *m_context;
    QPointer<QWidget> m_window;
};
