#include "cli/CLRListingFormat.h"

#include "cli/CLRCliTaskLine.h"
#include "time/CLRIsoDate.h"
#include "time/CLRLocalTime.h"

#include <QJsonObject>

namespace CLRListingFormat {
namespace {

// line is the caller's buffer, reused for every row.
void writeRow(QTextStream &out, QString &line, const CLRListingRow &row, const QString &indent,
              const QTimeZone &zone)
{
    line = indent;
    CLRCliTaskLine::appendColumns(line, row.task, row.shortId(), zone);
    line += QLatin1Char('\n');
    out << line;
    for (const CLRListingRow &child : row.children)
        writeRow(out, line, child, indent + QLatin1String("    "), zone);
}

QJsonValue isoOrNull(const QDateTime &date, const QTimeZone &zone)
{
    return date.isValid() ? QJsonValue(CLRIsoDate::toText(date, zone)) : QJsonValue();
}

QJsonObject jsonRow(const CLRListingRow &row, const QTimeZone &zone)
{
    const CLRCliTaskLine::Shown &task = row.task;
    QJsonArray children;
    for (const CLRListingRow &child : row.children)
        children << jsonRow(child, zone);
    return {{QStringLiteral("id"), row.shortId().toString()},
            {QStringLiteral("title"), task.title},
            {QStringLiteral("laterDate"), isoOrNull(task.laterDate, zone)},
            {QStringLiteral("completedDate"), isoOrNull(task.completedDate, zone)},
            {QStringLiteral("habit"), task.habit.isEmpty() ? QJsonValue() : QJsonValue(task.habit)},
            {QStringLiteral("children"), children}};
}

} // namespace

void writeText(QTextStream &out, const CLRListingSections &sections)
{
    QString line;
    const QTimeZone zone = CLRLocalTime::zone();
    for (const CLRListingSection &section : sections) {
        // Organize has one unnamed section; its rows stand at the left edge.
        const QString indent = section.name.isEmpty() ? QString() : QStringLiteral("  ");
        if (!section.name.isEmpty())
            out << section.name << '\n';
        for (const CLRListingRow &row : section.rows)
            writeRow(out, line, row, indent, zone);
    }
}

QJsonArray json(const CLRListingSections &sections)
{
    QJsonArray result;
    const QTimeZone zone = CLRLocalTime::zone();
    for (const CLRListingSection &section : sections) {
        QJsonArray tasks;
        for (const CLRListingRow &row : section.rows)
            tasks << jsonRow(row, zone);
        result << QJsonObject{{QStringLiteral("section"), section.name}, {QStringLiteral("tasks"), tasks}};
    }
    return result;
}

} // namespace CLRListingFormat
