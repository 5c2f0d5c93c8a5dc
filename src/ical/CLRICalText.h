#pragma once

#include <QString>

// Text as iCalendar may hold it.
namespace CLRICalText {

// The text with every control character other than tab and line feed (which
// TEXT values may hold) replaced by U+FFFD.
QString withoutControls(const QString &text);
// The SUMMARY a title reads back as once written: without controls, and as
// libical's own escaping gives it back (it loses some odd texts).
QString summaryOf(const QString &title);

} // namespace CLRICalText
