#pragma once

#include "ical/CLRVTodo.h"

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <vector>

class CLRManagedObjectContext;

// Takes the open reminders of the user's reminders list, a vdir folder (one
// .ics per item, as todoman and vdirsyncer keep it), into Do: each open item
// becomes a root task with its title and its DUE as later date (now without
// one). The folder is read on a worker thread; tasks are made on the main
// context. An item's file is removed only after the store has committed its
// task: a save that fails leaves every file for the next run. A file that
// cannot be read is skipped with a log line and left where it is; completed
// and cancelled items are left alone. An item is never taken twice: its UID
// is kept with the task (sourceIdentifier) and looked up first.
class CLRRemindersImport : public QObject
{
    Q_OBJECT
public:
    explicit CLRRemindersImport(CLRManagedObjectContext *mainContext, QObject *parent = nullptr);
    ~CLRRemindersImport() override;

    // What a run found in the folder: an open item and the file that holds it.
    struct Reminder
    {
        QString file;
        CLRVTodo item;
        bool fileHoldsMore = false; // the file holds other items too: it stays
    };

    // When remindersCatch is on and a reminders folder is set: one run. A run
    // asked for while one goes on follows it.
    void catchSiriReminders();
    // The two halves of a run. Reading is safe on any thread.
    static std::vector<Reminder> readFolder(const QString &folder);
    void importReminders(const std::vector<Reminder> &reminders);

signals:
    // A run ended; imported: the tasks it made.
    void finished(int imported);

private:
    void runFinished(int imported);

    CLRManagedObjectContext *m_context;
    QThreadPool m_reader; // one thread, waited for before this object goes
    bool m_running = false;
    bool m_again = false;
};
