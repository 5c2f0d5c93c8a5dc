/*
 * Writes task listings as indented text lines or as nested JSON, one row at a time. writeJson
 * emits an array of section objects. writeRows turns each section's flat rows, tagged with a
 * depth, into nested objects by keeping the still-open ancestors on a stack. writeFields adds a
 * row's remaining members once its children are closed. Dates are written in the local zone from
 * CLRLocalTime.
 */
#include "cli/CLRListingFormat.h"

#include "cli/CLRCliTaskLine.h"
#include "model/CLRJsonWriter.h"
#include "time/CLRIsoDate.h"
#include "time/CLRLocalTime.h"

#include <vector>

namespace CLRListingFormat {
namespace {

// A missing date becomes JSON null rather than an empty string.
QJsonValue isoOrNull(const QDateTime &date, const QTimeZone &zone)
{
    return date.isValid() ? QJsonValue(CLRIsoDate::toText(date, zone)) : QJsonValue();
}

// A row's members after its "children", in the order a JSON object keeps them.
void writeFields(CLRJsonWriter &json, const CLRListingRow &row, const QTimeZone &zone)
{
    const CLRCliTaskLine::Shown &task = row.task;
    json.key("completedDate");
    json.value(isoOrNull(task.completedDate, zone));
    json.key("habit");
    json.value(task.habit.isEmpty() ? QJsonValue() : QJsonValue(task.habit));
    json.key("id");
    json.string(row.shortId());
    json.key("laterDate");
    json.value(isoOrNull(task.laterDate, zone));
    json.key("title");
    json.string(task.title);
}

// A section's rows, each object left open while its subtasks are written.
void writeRows(CLRJsonWriter &json, const std::deque<CLRListingRow> &rows, const QTimeZone &zone)
{
    // The rows whose "children" array is still open, from the outermost ancestor down.
    std::vector<const CLRListingRow *> open;
    const auto closeDownTo = [&](std::size_t depth) {
        while (open.size() > depth) {
            // The children array is ended first, so "children" is always the first key and the
            // fields follow it.
            json.end(); // its children
            writeFields(json, *open.back(), zone);
            json.end();
            open.pop_back();
        }
    };
    for (const CLRListingRow &row : rows) {
        // A row at depth d first closes every open row at depth d or deeper. After rows at depths
        // 0, 1 and 2, a row at depth 1 closes the depth-2 and depth-1 rows, leaving only the root
        // open.
        closeDownTo(static_cast<std::size_t>(row.depth));
        json.beginObject();
        json.key("children");
        json.beginArray();
        open.push_back(&row);
    }
    // Closes whatever is still open when the section ends.
    closeDownTo(0);
}

} // namespace

void writeText(QTextStream &out, const CLRListingSections &sections)
{
    QString line; // reused for every row
    const QTimeZone zone = CLRLocalTime::zone();
    for (const CLRListingSection &section : sections) {
        // Organize has one unnamed section; its rows stand at the left edge.
        const qsizetype indent = section.name.isEmpty() ? 0 : 2;
        if (!section.name.isEmpty())
            out << section.name << '\n';
        for (const CLRListingRow &row : section.rows) {
            line.fill(QLatin1Char(' '), indent + 4 * qsizetype(row.depth));
            CLRCliTaskLine::appendColumns(line, row.task, row.shortId(), zone);
            line += QLatin1Char('\n');
            out << line;
        }
    }
}

bool writeJson(QIODevice &out, const CLRListingSections &sections)
{
    const QTimeZone zone = CLRLocalTime::zone();
    CLRJsonWriter json(out);
    json.beginArray();
    for (const CLRListingSection &section : sections) {
        json.beginObject();
        json.key("section");
        json.string(section.name);
        json.key("tasks");
        json.beginArray();
        writeRows(json, section.rows, zone);
        json.end();
        json.end();
    }
    json.end();
    // Returns the writer's flush result, which is false when the device refused a write.
    return json.flush();
}

} // namespace CLRListingFormat
