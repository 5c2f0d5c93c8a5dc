#include "cli/CLRCliTaskLine.h"

#include "cli/CLRCliDates.h"
#include "cli/CLRShortIdentifiers.h"
#include "model/CLRTask.h"
#include "time/CLRRecurringController.h"

#include <QStringList>

namespace CLRCliTaskLine {

QString habit(const CLRTask &task)
{
    if (task.recurringType().value_or(0) == 0)
        return {};
    return CLRRecurringController::sharedController()->shortRecurringDescription(task).trimmed();
}

QDateTime shownDate(const CLRTask &task)
{
    return task.laterDate().isValid() ? task.laterDate() : task.completedDate();
}

QString columns(const CLRTask &task, const QString &shortId)
{
    QStringList parts{shortId, task.title()};
    if (const QDateTime date = shownDate(task); date.isValid())
        parts << CLRCliDates::toText(date);
    if (const QString rule = habit(task); !rule.isEmpty())
        parts << rule;
    return parts.join(QLatin1String("  "));
}

QString describe(const QString &verb, const CLRTask &task)
{
    return verb + QLatin1Char(' ') + columns(task, CLRShortIdentifiers::shortId(&task));
}

} // namespace CLRCliTaskLine
