#pragma once

#include <QString>

#include <vector>

// The indented plain-text outline format: one task per line, four spaces per
// level. Parsing is separate from the store so any bytes can be checked alone.
class CLRIndentedText
{
public:
    struct Row
    {
        QString title;
        int parent = -1;     // index of the parent row; -1 for a root task
        int position = 0;    // among its siblings (root tasks: in text order)
        int childCount = 0;
    };

    // Every line makes one row, an empty one included. A line deeper than one
    // level below the line before it counts as exactly one level deeper.
    static std::vector<Row> parse(const QString &text);
    static std::vector<Row> parse(const QByteArray &utf8);
};
