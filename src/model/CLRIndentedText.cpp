#include "model/CLRIndentedText.h"

#include <algorithm>

namespace {
const QString indent = QStringLiteral("    ");
constexpr qsizetype levelWidth = 4;

// The depth its leading spaces and tabs give a line, and where the rest begins.
// A tab moves to the next level as a tab stop does; spaces short of a whole
// level count as that level, so "   b" under "a" is still a's child.
std::pair<qsizetype, qsizetype> leadingLevels(QStringView line)
{
    qsizetype column = 0;
    qsizetype at = 0;
    for (; at < line.size(); ++at) {
        if (line.at(at) == QLatin1Char(' '))
            ++column;
        else if (line.at(at) == QLatin1Char('\t'))
            column = (column / levelWidth + 1) * levelWidth;
        else
            break;
    }
    return {(column + levelWidth - 1) / levelWidth, at};
}

bool isBlank(QStringView line)
{
    return std::all_of(line.begin(), line.end(), [](QChar c) { return c.isSpace(); });
}
} // namespace

bool CLRIndentedText::isLineBreak(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x000A && u <= 0x000D) || u == 0x0085 || u == 0x2028 || u == 0x2029;
}

std::vector<CLRIndentedText::Row> CLRIndentedText::parse(const QByteArray &utf8, BlankLines blankLines)
{
    return parse(QString::fromUtf8(utf8), blankLines);
}

std::vector<CLRIndentedText::Row> CLRIndentedText::parse(const QString &text, BlankLines blankLines)
{
    std::vector<Row> rows;
    std::vector<int> chain; // the last row and its ancestors, root first
    int roots = 0;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isLineBreak(text.at(i)))
            continue;
        const QStringView line = QStringView(text).mid(lineStart, i - lineStart);
        // CR LF is one line break, as files from other systems end their lines.
        if (i + 1 < text.size() && text.at(i) == QLatin1Char('\r') && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        lineStart = i + 1;
        if (blankLines == BlankLines::Skipped && isBlank(line))
            continue;
        auto [depth, titleStart] = leadingLevels(line);
        // Every further run of four spaces is a level too; the title is what follows the last.
        for (qsizetype at = line.indexOf(indent, titleStart); at >= 0;
             at = line.indexOf(indent, at + indent.size())) {
            ++depth;
            titleStart = at + indent.size();
        }
        const std::size_t kept = std::min(static_cast<std::size_t>(depth), chain.size());
        chain.resize(kept);
        Row row;
        row.title = line.mid(titleStart).toString();
        if (chain.empty()) {
            row.position = roots++;
        } else {
            row.parent = chain.back();
            row.position = rows[static_cast<std::size_t>(row.parent)].childCount++;
        }
        chain.push_back(static_cast<int>(rows.size()));
        rows.push_back(std::move(row));
    }
    return rows;
}
