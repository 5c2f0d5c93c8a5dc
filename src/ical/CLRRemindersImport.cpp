/*
 * Imports open reminders either from a vdir folder or through a task-list importer.
 * catchSiriReminders() checks the settings, refuses the sync folder, and allows only one run at a
 * time. A folder run reads and parses files on the single-thread pool via readFolder() and
 * openItems(), then queues importReminders() back onto this object's thread. takeReminders() makes
 * the tasks in one queued action and saves in a follow-up action; only after that does the
 * callback remove the files that were fully taken. runFinished() ends the run and starts another
 * if one was requested in the meantime.
 */
#include "ical/CLRRemindersImport.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "ical/CLRICalError.h"
#include "ical/CLRICalIdentity.h"
#include "ical/CLRVTodoReader.h"
#include "ical/CLRVdirFolder.h"
#include "model/CLRManagedObjectContext.h"
#include "model/CLRNotificationScheduling.h"
#include "model/CLRTab.h"
#include "model/CLRTask.h"
#include "model/CLRTaskCollaborators.h"
#include "settings/CLROptionsController.h"

#include <QDir>
#include <QFile>
#include <QPointer>

namespace {

bool isOpen(const CLRVTodo &item)
{
    // Completed items are not open, nor are items whose kept iCalendar properties contain
    // STATUS:CANCELLED in any case. The cancellation check is a substring test on the stored text.
    return !item.isCompleted() && !item.value(CLRTaskKey::ICalendarProperties)
                                       .toString()
                                       .contains(QLatin1String("STATUS:CANCELLED"), Qt::CaseInsensitive);
}

} // namespace

CLRRemindersImport::CLRRemindersImport(CLRManagedObjectContext *mainContext, QObject *parent)
    : QObject(parent), m_context(mainContext)
{
    // With a single thread, folder reads never overlap.
    m_reader.setMaxThreadCount(1);
}

CLRRemindersImport::~CLRRemindersImport()
{
    // Blocks until any running read finishes, so the worker never uses this object after it is
    // gone. The queued import is dropped along with the object, because this object is its
    // context.
    m_reader.waitForDone();
}

void CLRRemindersImport::catchSiriReminders()
{
    CLROptionsController *options = m_context->collaborators().options;
    const QString folder = options->remindersFolder();
    const QString list = options->remindersList();
    if (!options->remindersCatch() || (folder.isEmpty() && list.isEmpty()))
        return;
    // A list is set, but nothing can reach the server yet, so no run starts.
    if (!list.isEmpty() && !m_listImport) {
        nivraLog(QStringLiteral("Reminders: the task list %1 needs sync with its server; nothing imported")
                     .arg(list));
        return;
    }
    // The sync folder's items are the store's own tasks: importing them would
    // delete them there and add them again here.
    const QString syncFolder = options->syncFolder();
    if (list.isEmpty() && !syncFolder.isEmpty() &&
        QDir(folder).canonicalPath() == QDir(syncFolder).canonicalPath()) {
        nivraLog(QStringLiteral("Reminders: %1 is the sync folder, not a reminders list; nothing imported")
                     .arg(folder));
        return;
    }
    // Requests made during a run collapse into one follow-up run, which runFinished() starts.
    if (m_running) {
        m_again = true;
        return;
    }
    m_running = true;
    if (!list.isEmpty()) {
        // The QPointer stops a late callback from touching a destroyed object. A failure reported
        // as -1 counts as 0 imported.
        m_listImport(list, [self = QPointer<CLRRemindersImport>(this)](int imported) {
            if (self)
                self->runFinished(std::max(imported, 0));
        });
        return;
    }
    // Parsing runs on the worker thread. The result comes back as a queued call, so
    // importReminders() runs on this object's thread.
    m_reader.start([this, folder] {
        std::vector<Reminder> reminders = readFolder(folder);
        QMetaObject::invokeMethod(
            this, [this, reminders = std::move(reminders)] { importReminders(reminders); },
            Qt::QueuedConnection);
    });
}

std::vector<CLRRemindersImport::Reminder> CLRRemindersImport::readFolder(const QString &folder)
{
    std::vector<Reminder> reminders;
    const CLRVdirFolder vdir(folder);
    for (const QString &name : vdir.itemFiles()) {
        const QString path = QDir(folder).filePath(name);
        QByteArray ics;
        QString error;
        if (!vdir.read(name, &ics, &error)) {
            nivraLog(QStringLiteral("Reminders: skipped %1: %2").arg(path, error));
            continue;
        }
        std::vector<Reminder> found = openItems(path, ics);
        reminders.insert(reminders.end(), std::make_move_iterator(found.begin()),
                         std::make_move_iterator(found.end()));
    }
    return reminders;
}

std::vector<CLRRemindersImport::Reminder> CLRRemindersImport::openItems(const QString &source,
                                                                        const QByteArray &ics)
{
    std::vector<Reminder> reminders;
    try {
        QStringList warnings;
        const std::vector<CLRVTodo> items = CLRVTodoReader::read(ics, &warnings);
        for (const QString &warning : std::as_const(warnings))
            nivraLog(QStringLiteral("Reminders: %1: %2").arg(source, warning));
        for (const CLRVTodo &item : items) {
            if (isOpen(item))
                reminders.push_back({source, item, items.size() > 1});
        }
    } catch (const CLRICalError &error) {
        // A parse error drops the whole source, and its file is left in place.
        nivraLog(QStringLiteral("Reminders: skipped %1: %2").arg(source, error.message()));
    }
    return reminders;
}

void CLRRemindersImport::importReminders(const std::vector<Reminder> &reminders)
{
    QPointer<CLRRemindersImport> self(this);
    takeReminders(m_context, reminders, [self](const QStringList &taken, int imported) {
        // Files are removed even when this object is gone; only the finished signal needs the
        // object.
        for (const QString &file : taken) {
            if (!QFile::remove(file))
                nivraLog(QStringLiteral("Reminders: could not remove %1").arg(file));
        }
        if (self)
            self->runFinished(imported);
    });
}

void CLRRemindersImport::takeReminders(CLRManagedObjectContext *context,
                                       const std::vector<Reminder> &reminders, Committed committed)
{
    context->enqueue([context, reminders, committed = std::move(committed)] {
        // Sources whose item the store holds once this action is committed.
        QStringList taken;
        int imported = 0;
        for (const Reminder &reminder : reminders) {
            const QString uid = reminder.item.uniqueIdentifier();
            // A skipped item's source is not added to taken, so its file stays.
            if (!CLRICalIdentity::isUsable(uid)) {
                nivraLog(
                    QStringLiteral("Reminders: skipped %1: its UID cannot be kept").arg(reminder.source));
                continue;
            }
            // A UID already held as some task's sourceIdentifier makes no new task, but its source
            // still counts as taken. A file left over from an earlier committed run is therefore
            // removed now.
            if (!CLRTask::taskWithValue(CLRTaskKey::SourceIdentifier, uid, context)) {
                CLRTask *task =
                    CLRTask::insertSubTaskAtRoot(reminder.item.title(), CLRTabDo, false, 0, 0, context);
                const QDateTime due = reminder.item.laterDate();
                // Without a DUE, the task's later date is the current time.
                task->setLaterDate(due.isValid() ? due : Clock::now());
                task->setValue(CLRTaskKey::SourceIdentifier, uid);
                ++imported;
            }
            if (!reminder.sourceHoldsMore)
                taken << reminder.source;
        }
        // After the placements the insertions queued: the action's work is all done.
        context->enqueue([context, taken, imported, committed, any = !reminders.empty()] {
            QString error;
            // A save counts only when no changes remain unsaved afterwards.
            const bool saved = context->save(&error) && !context->hasUnsavedChanges();
            if (!saved && !taken.isEmpty())
                nivraLog(QStringLiteral("Reminders: the items stay until the store saves: %1").arg(error));
            if (CLRNotificationScheduling *notifications = context->collaborators().notifications;
                any && notifications)
                notifications->rescheduleAll();
            // After a failed save the callback gets no sources, so nothing is removed; imported
            // still reports the tasks made.
            committed(saved ? taken : QStringList(), imported);
        });
    });
}

void CLRRemindersImport::runFinished(int imported)
{
    m_running = false;
    emit finished(imported);
    // The follow-up flag is cleared before the next run starts, so one request gives exactly one
    // more run.
    if (std::exchange(m_again, false))
        catchSiriReminders();
}
