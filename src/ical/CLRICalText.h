#pragma once

#include <QString>

// Text as iCalendar may hold it.
namespace CLRICalText {

// The text with every control character other than tab and line feed (which
// TEXT values may hold) replaced by U+FFFD.
QString withoutControls(const QString &text);

} // namespace CLRICalText
