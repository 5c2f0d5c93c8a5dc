#pragma once

#include "ical/CLRVTodo.h"

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <functional>
#include <vector>

class CLRManagedObjectContext;

// Takes the open reminders of the user's reminders list into Do: a vdir folder
// (one .ics per item, as todoman and vdirsyncer keep it) or a task list on the
// sync server. Each open item becomes a root task with its title and its DUE
// as later date (now without one). The folder is read on a worker thread;
// tasks are made on the main context. An item's file (or server item) is
// removed only after the store has committed its task: a save that fails
// leaves everything for the next run. A file that cannot be read is skipped
// with a log line and left where it is; completed and cancelled items are left
// alone. An item is never taken twice: its UID is kept with the task
// (sourceIdentifier) and looked up first.
class CLRRemindersImport : public QObject
{
    Q_OBJECT
public:
    explicit CLRRemindersImport(CLRManagedObjectContext *mainContext, QObject *parent = nullptr);
    ~CLRRemindersImport() override;

    // What a run found: an open item and where it came from (a file, or an
    // item of a task list on the server).
    struct Reminder
    {
        QString source;
        CLRVTodo item;
        bool sourceHoldsMore = false; // the source holds other items too: it stays
    };

    // When remindersCatch is on and a reminders folder or task list is set:
    // one run. A run asked for while one goes on follows it.
    void catchSiriReminders();
    // Runs the import from a task list on the sync server (another process:
    // the network never blocks the window); `done` gets the tasks it made, or
    // -1 when it failed. Set by the app once sync is there.
    using ListImport = std::function<void(const QString &list, std::function<void(int imported)> done)>;
    void setListImport(ListImport listImport) { m_listImport = std::move(listImport); }

    // The halves of a run. Reading is safe on any thread.
    static std::vector<Reminder> readFolder(const QString &folder);
    // The open items of one iCalendar text; a broken one is logged and skipped.
    static std::vector<Reminder> openItems(const QString &source, const QByteArray &ics);
    void importReminders(const std::vector<Reminder> &reminders);
    // Makes the tasks in one action on `context`; once the store committed it,
    // `committed` gets the sources whose items the store now holds (none when
    // the save failed: everything stays for the next run) and the count made.
    using Committed = std::function<void(const QStringList &taken, int imported)>;
    static void takeReminders(CLRManagedObjectContext *context, const std::vector<Reminder> &reminders,
                              Committed committed);

signals:
    // A run ended; imported: the tasks it made.
    void finished(int imported);

private:
    void runFinished(int imported);

    CLRManagedObjectContext *m_context;
    QThreadPool m_reader; // one thread, waited for before this object goes
    ListImport m_listImport;
    bool m_running = false;
    bool m_again = false;
};
