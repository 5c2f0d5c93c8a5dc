#include "cli/CLRCliTaskLine.h"

#include "cli/CLRCliDates.h"
#include "cli/CLRShortIdentifiers.h"
#include "model/CLRTask.h"
#include "time/CLRRecurringController.h"

#include <QStringList>

namespace CLRCliTaskLine {

QString printable(const QString &title)
{
    QString shown;
    shown.reserve(title.size());
    for (const QChar c : title) {
        const char16_t u = c.unicode();
        if (c.category() != QChar::Other_Control && u != 0x2028 && u != 0x2029)
            shown += c;
        else if (u == u'\n')
            shown += QLatin1String("\\n");
        else if (u == u'\r')
            shown += QLatin1String("\\r");
        else if (u == u'\t')
            shown += QLatin1String("\\t");
        else
            shown += QLatin1String(u <= 0xFF ? "\\x" : "\\u") +
                     QString::number(u, 16).toUpper().rightJustified(u <= 0xFF ? 2 : 4, QLatin1Char('0'));
    }
    return shown;
}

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
    QStringList parts{shortId, printable(task.title())};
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
