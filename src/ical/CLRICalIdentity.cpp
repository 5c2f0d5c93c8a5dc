/*
 * Accepts a UID only when it is non-empty, at most 255 UTF-16 code units, and free of whitespace
 * and control characters.
 */
#include "ical/CLRICalIdentity.h"

#include <algorithm>

namespace CLRICalIdentity {

bool isUsable(const QString &uid)
{
    constexpr qsizetype longest = 255;
    return !uid.isEmpty() && uid.size() <= longest && std::none_of(uid.begin(), uid.end(), [](QChar c) {
        return c.isSpace() || c.category() == QChar::Other_Control;
    });
}

} // namespace CLRICalIdentity
