// Any bytes may arrive as an import file: parsing must neither crash nor hang,
// and every row must point at an earlier row as its parent.
#include "model/CLRIndentedText.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto rows = CLRIndentedText::parse(QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    int roots = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int parent = rows[i].parent;
        if (parent >= static_cast<int>(i) || parent < -1)
            std::abort();
        if (parent == -1 && rows[i].position != roots++)
            std::abort();
    }
    return 0;
}
