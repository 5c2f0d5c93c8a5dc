#include "ical/CLRICalHandle.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace CLRICalHandle {
namespace {

// libical's line reader: fills `out` with the next piece of text, up to and
// with the next line feed, at most size - 1 bytes; null at the end.
char *nextPiece(char *out, std::size_t size, void *data)
{
    QByteArrayView &rest = *static_cast<QByteArrayView *>(data);
    if (rest.isEmpty() || size < 2)
        return nullptr;
    qsizetype length = std::min(rest.size(), static_cast<qsizetype>(size - 1));
    if (const void *lineFeed = std::memchr(rest.data(), '\n', static_cast<std::size_t>(length)))
        length = static_cast<const char *>(lineFeed) - rest.data() + 1;
    std::memcpy(out, rest.data(), static_cast<std::size_t>(length));
    out[length] = '\0';
    rest = rest.sliced(length);
    return out;
}

} // namespace

CLRICalComponent parse(QByteArrayView text)
{
    if (const qsizetype end = text.indexOf('\0'); end >= 0)
        text = text.first(end);
    const std::unique_ptr<icalparser, decltype(&icalparser_free)> parser(icalparser_new(), &icalparser_free);
    if (!parser)
        return nullptr;
    // As libical's own string reader: a malformed line is noted in the tree, never fatal.
    const icalerrorstate malformed = icalerror_get_error_state(ICAL_MALFORMEDDATA_ERROR);
    icalerror_set_error_state(ICAL_MALFORMEDDATA_ERROR, ICAL_ERROR_NONFATAL);
    icalparser_set_gen_data(parser.get(), &text);
    CLRICalComponent root(icalparser_parse(parser.get(), &nextPiece));
    icalerror_set_error_state(ICAL_MALFORMEDDATA_ERROR, malformed);
    return root;
}

} // namespace CLRICalHandle
