#pragma once

#include <QString>

#include <vector>

// The indented plain-text outline format: one task per line, four spaces (or a
// tab) per level. Parsing is separate from the store so any bytes can be checked alone.
class CLRIndentedText
{
public:
    struct Row
    {
        QString title;
        int parent = -1;  // index of the parent row; -1 for a root task
        int position = 0; // among its siblings (root tasks: in text order)
        int childCount = 0;
    };

    enum class BlankLines {
        AreTasks, // an empty line is an empty task, as the app's import has always made it
        Skipped,  // lines that are empty or whitespace only make nothing
    };

    // Lines end at LF, CR LF, CR and the other Unicode line breaks. A line's
    // leading whitespace gives its depth: four spaces or a tab make a level, and
    // spaces short of a whole level reach into the next one. Every further run of
    // four spaces adds a level, and the title is what follows the last run. A line
    // deeper than one level below the line before it counts as exactly one level deeper.
    static std::vector<Row> parse(const QString &text, BlankLines blankLines = BlankLines::AreTasks);
    static std::vector<Row> parse(const QByteArray &utf8, BlankLines blankLines = BlankLines::AreTasks);

    // A character that ends a line of the format (and so can never be part of a title).
    static bool isLineBreak(QChar c);
};
