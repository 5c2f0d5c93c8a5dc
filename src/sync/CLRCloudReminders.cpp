/*
 * Turns the open items of a task list on the server into Do tasks. It lists the whole list,
 * fetches every item and parses each into reminders, then lets the import make the tasks and
 * commits them. Only after that does it remove each item it took, on the condition that the item
 * still has the etag it was read with.
 */
#include "sync/CLRCloudReminders.h"

#include "base/Log.h"
#include "ical/CLRRemindersImport.h"
#include "model/CLRManagedObjectContext.h"
#include "sync/CLRCloudError.h"
#include "sync/CLRCloudFileSystem.h"

#include <QHash>

namespace CLRCloudReminders {

int take(CLRCloudFileSystem &list, CLRManagedObjectContext *context)
{
    // Never makes the list, so a missing list throws instead of reading as empty.
    list.prepare(false);
    const CLRCloudListing listing = list.list(QString());
    std::vector<CLRRemindersImport::Reminder> reminders;
    // Listing etags are the start; a fetched item's own etag overrides them, since it belongs to
    // the data actually read.
    QHash<QString, QByteArray> etags = listing.changed;
    for (const CLRCloudItem &item : list.fetch(listing.changed.keys())) {
        if (!item.etag.isEmpty())
            etags.insert(item.name, item.etag);
        std::vector<CLRRemindersImport::Reminder> found = CLRRemindersImport::openItems(item.name, item.data);
        reminders.insert(reminders.end(), std::make_move_iterator(found.begin()),
                         std::make_move_iterator(found.end()));
    }
    QStringList taken;
    int imported = 0;
    CLRRemindersImport::takeReminders(context, reminders, [&](const QStringList &names, int made) {
        taken = names;
        imported = made;
    });
    // Removals wait for this commit, so an item leaves the list only once its task is in the
    // store.
    context->drain();
    for (const QString &name : std::as_const(taken)) {
        try {
            list.remove(name, etags.value(name));
        } catch (const CLRCloudError &error) {
            // Changed on another device since it was read: it stays, and its
            // task is known by UID, so the next run only removes it.
            nivraLog(QStringLiteral("Reminders: %1 stays on the list: %2").arg(name, error.message()));
        }
    }
    return imported;
}

} // namespace CLRCloudReminders
