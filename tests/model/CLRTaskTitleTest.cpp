#include "model/CLRTaskTitle.h"

#include <gtest/gtest.h>

// A title from outside is one line: each run of line breaks and the blanks
// around it is one space, none at the ends; everything else stays, so a run of
// breaks never becomes the four spaces that make a level of the text outline.
TEST(CLRTaskTitleTest, ALineBreakFromOutsideBecomesOneSpace)
{
    const std::pair<QString, QString> cases[] = {
        {"line1\nline2", "line1 line2"},
        {"Call Bob\r\n  about the invoice\n", "Call Bob about the invoice"},
        {"a\r\rb", "a b"},
        {"a \n\n\n\n b", "a b"},
        {QStringLiteral("a\u2028b\u2029c\u0085d\ve\ff"), "a b c d e f"},
        {"\n\t Buy milk", "Buy milk"},
        {"\n \r\n", ""},
        {"  lead, tab\tinside, wide    gap, trail  ", "  lead, tab\tinside, wide    gap, trail  "},
        {QStringLiteral("\u202Eevil\x1b[0m"), QStringLiteral("\u202Eevil\x1b[0m")},
    };
    for (const auto &[title, kept] : cases)
        EXPECT_EQ(CLRTaskTitle::fromOutside(title), kept) << title.toStdString();
}
