// Any bytes may arrive as an import file: parsing must neither crash nor hang,
// every row must point at an earlier row as its parent, roots are numbered in
// text order, and no title keeps a line break (a CR of a CR LF included). Both
// ways of treating blank lines are run.
#include "model/CLRIndentedText.h"

#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {
void check(const std::vector<CLRIndentedText::Row> &rows)
{
    int roots = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int parent = rows[i].parent;
        if (parent >= static_cast<int>(i) || parent < -1)
            std::abort();
        if (parent == -1 && rows[i].position != roots++)
            std::abort();
        if (std::any_of(rows[i].title.begin(), rows[i].title.end(), &CLRIndentedText::isLineBreak))
            std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    check(CLRIndentedText::parse(bytes));
    check(CLRIndentedText::parse(bytes, CLRIndentedText::BlankLines::Skipped));
    return 0;
}
