#include "model/CLRIndentedText.h"

#include <QRegularExpression>

namespace {
const QString indent = QStringLiteral("    ");

bool isNewline(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x000A && u <= 0x000D) || u == 0x0085 || u == 0x2028 || u == 0x2029;
}
} // namespace

std::vector<CLRIndentedText::Row> CLRIndentedText::parse(const QByteArray &utf8)
{
    return parse(QString::fromUtf8(utf8));
}

std::vector<CLRIndentedText::Row> CLRIndentedText::parse(const QString &text)
{
    std::vector<Row> rows;
    std::vector<int> chain; // the last row and its ancestors, root first
    int roots = 0;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isNewline(text.at(i)))
            continue;
        // Every run of four spaces is a level, wherever it stands; the title is what follows the last.
        const QStringView line = QStringView(text).mid(lineStart, i - lineStart);
        lineStart = i + 1;
        int depth = 0;
        qsizetype titleStart = 0;
        for (qsizetype at = line.indexOf(indent); at >= 0; at = line.indexOf(indent, at + indent.size())) {
            ++depth;
            titleStart = at + indent.size();
        }
        depth = std::min(depth, static_cast<int>(chain.size()));
        chain.resize(static_cast<std::size_t>(depth));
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
