/*
 * Makes a title one line by searching for line breaks with standard find algorithms. Text between
 * breaks is copied into a new string, without the blanks that touch a break, and a single space
 * goes between the pieces.
 */
#include "model/CLRTaskTitle.h"

#include "model/CLRIndentedText.h"

#include <algorithm>

namespace CLRTaskTitle {
namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

bool isBreakOrBlank(QChar c)
{
    return CLRIndentedText::isLineBreak(c) || isBlank(c);
}

} // namespace

QString fromOutside(const QString &title)
{
    // Nearly every title is one line already; it is returned without a copy.
    auto at = std::find_if(title.begin(), title.end(), &CLRIndentedText::isLineBreak);
    if (at == title.end())
        return title;
    QString oneLine;
    oneLine.reserve(title.size());
    auto from = title.begin();
    while (at != title.end()) {
        auto before = at;
        // The piece before the break loses its trailing blanks; the walk stops at from, so blanks
        // skipped after the previous break are not looked at again.
        while (before != from && isBlank(*(before - 1)))
            --before;
        oneLine.append(QStringView(from, before));
        auto after = std::find_if_not(at, title.end(), &isBreakOrBlank);
        // No space at the start (nothing appended yet) or at the end (only breaks and blanks
        // remain), so "a \n b" becomes "a b", "\n a" becomes "a" and "a \n" becomes "a".
        if (!oneLine.isEmpty() && after != title.end())
            oneLine += QLatin1Char(' ');
        from = after;
        at = std::find_if(from, title.end(), &CLRIndentedText::isLineBreak);
    }
    oneLine.append(QStringView(from, title.end()));
    return oneLine;
}

} // namespace CLRTaskTitle
