#include "cli/CLRListingFormat.h"

#include "cli/CLRCliTaskLine.h"
#include "cli/CLRShortIdentifiers.h"
#include "time/CLRIsoDate.h"
#include "time/CLRLocalTime.h"

#include <QJsonObject>

namespace CLRListingFormat {
namespace {

void appendText(QString &out, const CLRListingRow &row, const QString &indent, const CLRShortIdentifiers &ids,
                const QTimeZone &zone)
{
    out += indent;
    CLRCliTaskLine::appendColumns(out, row.task, ids.shortId(row.task.uniqueIdentifier), zone);
    out += QLatin1Char('\n');
    for (const CLRListingRow &child : row.children)
        appendText(out, child, indent + QLatin1String("    "), ids, zone);
}

QJsonValue isoOrNull(const QDateTime &date, const QTimeZone &zone)
{
    return date.isValid() ? QJsonValue(CLRIsoDate::toText(date, zone)) : QJsonValue();
}

QJsonObject jsonRow(const CLRListingRow &row, const CLRShortIdentifiers &ids, const QTimeZone &zone)
{
    const CLRCliTaskLine::Shown &task = row.task;
    QJsonArray children;
    for (const CLRListingRow &child : row.children)
        children << jsonRow(child, ids, zone);
    return {{QStringLiteral("id"), ids.shortId(task.uniqueIdentifier)},
            {QStringLiteral("title"), task.title},
            {QStringLiteral("laterDate"), isoOrNull(task.laterDate, zone)},
            {QStringLiteral("completedDate"), isoOrNull(task.completedDate, zone)},
            {QStringLiteral("habit"), task.habit.isEmpty() ? QJsonValue() : QJsonValue(task.habit)},
            {QStringLiteral("children"), children}};
}

} // namespace

QString text(const std::vector<CLRListingSection> &sections, const CLRShortIdentifiers &ids)
{
    QString out;
    const QTimeZone zone = CLRLocalTime::zone();
    for (const CLRListingSection &section : sections) {
        // Organize has one unnamed section; its rows stand at the left edge.
        const QString indent = section.name.isEmpty() ? QString() : QStringLiteral("  ");
        if (!section.name.isEmpty())
            out += section.name + QLatin1Char('\n');
        for (const CLRListingRow &row : section.rows)
            appendText(out, row, indent, ids, zone);
    }
    return out;
}

QJsonArray json(const std::vector<CLRListingSection> &sections, const CLRShortIdentifiers &ids)
{
    QJsonArray result;
    const QTimeZone zone = CLRLocalTime::zone();
    for (const CLRListingSection &section : sections) {
        QJsonArray tasks;
        for (const CLRListingRow &row : section.rows)
            tasks << jsonRow(row, ids, zone);
        result << QJsonObject{{QStringLiteral("section"), section.name}, {QStringLiteral("tasks"), tasks}};
    }
    return result;
}

} // namespace CLRListingFormat
