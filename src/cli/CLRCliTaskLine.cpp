/*
 * Builds the one-line text for a task: short id, escaped title, then its date in a given zone and
 * its habit rule, separated by two spaces. A title is scanned once and copied with escapes only
 * when some character is not shown as it is; describe puts a verb in front and uses the local
 * zone.
 */
#include "cli/CLRCliTaskLine.h"

#include "cli/CLRCliDates.h"
#include "cli/CLRShortIdentifiers.h"
#include "model/CLRRecurringController.h"
#include "model/CLRTask.h"
#include "time/CLRLocalTime.h"

#include <algorithm>

namespace CLRCliTaskLine {

namespace {

// The bidirectional embeddings, overrides and isolates: raw, they would let a
// title reorder the rest of its line on the terminal.
bool isBidiControl(char16_t u)
{
    // U+202A to U+202E are the embeddings and overrides, U+2066 to U+2069 the isolates.
    return (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
}

bool isShownAsIs(QChar c)
{
    const char16_t u = c.unicode();
    // U+2028 and U+2029, the line and paragraph separators, are not control characters by category
    // but would still break a line, so they are escaped too.
    return c.category() != QChar::Other_Control && u != 0x2028 && u != 0x2029 && !isBidiControl(u);
}

} // namespace

QString printable(const QString &title)
{
    if (std::all_of(title.begin(), title.end(), isShownAsIs))
        return title;
    QString shown;
    shown.reserve(title.size());
    for (const QChar c : title) {
        const char16_t u = c.unicode();
        if (isShownAsIs(c))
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

CLRCliTaskLine::Shown Shown::of(const CLRTaskRecord &task)
{
    // A record with no recurring type, or type 0, is not a habit and gets an empty habit column.
    const bool isHabit = task.recurringType().value_or(0) != 0;
    return {task.uniqueIdentifier(), task.title(), task.laterDate(), task.completedDate(),
            isHabit ? CLRRecurringController().shortRecurringDescription(task).trimmed()
                    : QString()};
}

void appendColumns(QString &out, const Shown &task, QStringView shortId, const QTimeZone &zone)
{
    const QLatin1String gap("  ");
    out += shortId;
    out += gap;
    out += printable(task.title);
    if (const QDateTime date = task.date(); date.isValid())
        out += gap + CLRCliDates::toText(date, zone);
    if (!task.habit.isEmpty())
        out += gap + task.habit;
}

QString columns(const Shown &task, QStringView shortId, const QTimeZone &zone)
{
    QString out;
    appendColumns(out, task, shortId, zone);
    return out;
}

QString describe(const QString &verb, const CLRTask &task)
{
    return verb + QLatin1Char(' ') +
           columns(Shown::of(task), CLRShortIdentifiers::shortId(&task), CLRLocalTime::zone());
}

} // namespace CLRCliTaskLine
