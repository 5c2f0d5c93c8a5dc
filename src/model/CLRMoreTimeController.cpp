/*
 * Pushes the later dates of Do-list tasks forward by a shift chosen by kind. moveForward works the
 * shift out at once, then queues the update on the context, so it runs after the caller's current
 * work. The QPointer lets the queued work do nothing if the context was deleted before it runs.
 */
#include "model/CLRMoreTimeController.h"

#include "base/Clock.h"
#include "model/CLRManagedObjectContext.h"
#include "model/CLRTask.h"
#include "time/CLRLocalTime.h"
#include "time/CLRSnoozeType.h"
#include "time/CLRTimeController.h"

#include <QPointer>

CLRMoreTimeController *CLRMoreTimeController::sharedController()
{
    static CLRMoreTimeController controller;
    return &controller;
}

qint64 CLRMoreTimeController::shiftForKind(unsigned kind, const CLRTimeController &time)
{
    constexpr qint64 day = 86400;
    switch (kind) {
    case TwoHours:
        return 7200;
    case OneDay:
        return day;
    case UntilNextWeek: {
        const QDateTime now = Clock::now();
        const QDateTime nextWeek = time.dateWithSnooze(CLRSnoozeNextWeek, now);
        // Rounds down to whole days. If next week is 6 days 20 hours away (590400 s), 590400 /
        // 86400 = 6, so the shift is 518400.
        return now.secsTo(nextWeek) / day * day;
    }
    case OneWeek:
        return 7 * day;
    default:
        // An unknown kind shifts by nothing.
        return 0;
    }
}

void CLRMoreTimeController::moveForward(unsigned kind, CLRManagedObjectContext *mainContext)
{
    const qint64 shift = shiftForKind(kind, *mainContext->collaborators().time);
    QPointer<CLRManagedObjectContext> context(mainContext);
    mainContext->enqueue([context, shift] {
        if (!context)
            return;
        const QDateTime now = Clock::now();
        for (CLRTask *task : CLRTask::doTasks(context).toList()) {
            if (task->isDueDate())
                continue;
            // A date already past counts from now, so an overdue task ends up a full shift ahead
            // of now rather than still overdue.
            const QDateTime from = task->laterDate() < now ? now : task->laterDate();
            task->setLaterDate(from.addSecs(shift));
        }
        CLRTask::refreshDoTasks(context);
    });
}
