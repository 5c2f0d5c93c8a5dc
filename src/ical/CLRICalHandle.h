#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <libical/ical.h>

#include <cstdlib>
#include <memory>

// libical's objects with an owner.
struct CLRICalComponentFree
{
    void operator()(icalcomponent *component) const { icalcomponent_free(component); }
};
using CLRICalComponent = std::unique_ptr<icalcomponent, CLRICalComponentFree>;

namespace CLRICalHandle {

// iCalendar text as a component tree, as icalparser_parse_string reads it (the
// text ends at a NUL), but in time linear in the text's length: libical's own
// string reader looks for the end of the line afresh for every 80 bytes it
// hands on, so one long unfolded line cost the square of its length.
CLRICalComponent parse(QByteArrayView text);

// A string libical allocated for the caller (the *_r functions), freed here.
inline QString take(char *text)
{
    const QString result = text ? QString::fromUtf8(text) : QString();
    std::free(text);
    return result;
}

// libical reports errors through its own state; Nivra checks results itself
// and must never be stopped by a malformed item.
inline void quietErrors()
{
    icalerror_set_errors_are_fatal(0);
}

} // namespace CLRICalHandle
