/*
 * Streams JSON to a device in Qt's indented layout, four spaces per level, without building a
 * document. Callers open a container with beginObject() or beginArray(), call key() before each
 * member's value, and close each container with end(). m_open holds each open container's closing
 * bracket and member count, and m_afterKey lets a value follow its key on the same line. Output
 * collects in a buffer that is handed over in pieces, and after the first short write nothing more
 * is written.
 */
#include "model/CLRJsonWriter.h"

#include <QIODevice>
#include <QLocale>
#include <QVariant>

#include <cmath>

namespace {

// Handed to the device in pieces of about this size.
constexpr qsizetype bufferSize = 64 * 1024;

char hexDigit(unsigned digit)
{
    return static_cast<char>(digit < 10 ? '0' + digit : 'a' + digit - 10);
}

} // namespace

CLRJsonWriter::CLRJsonWriter(QIODevice &out) : m_out(out)
{
    // A quarter extra is reserved because the buffer is handed over only after it has grown past
    // bufferSize.
    m_buffer.reserve(bufferSize + bufferSize / 4);
}

CLRJsonWriter::~CLRJsonWriter()
{
    // A failure here cannot be reported, so a caller that needs the result calls flush() first.
    flush();
}

void CLRJsonWriter::beginObject()
{
    begin('{', '}');
}

void CLRJsonWriter::beginArray()
{
    begin('[', ']');
}

void CLRJsonWriter::begin(char opening, char closing)
{
    startValue();
    // Qt breaks the line after the opening bracket even of an empty one.
    m_buffer += opening;
    m_buffer += '\n';
    m_open.push_back({closing});
    flushWhenFull();
}

void CLRJsonWriter::end()
{
    const Open closed = m_open.back();
    m_open.pop_back();
    // Only a container with members puts its closing bracket on a new line; an empty one already
    // broke after its opening bracket, so {} comes out as "{\n}".
    if (closed.count > 0)
        m_buffer += '\n';
    indent(m_open.size());
    m_buffer += closed.closing;
    if (m_open.empty())
        m_buffer += '\n';
    flushWhenFull();
}

void CLRJsonWriter::key(const char *name)
{
    // A comma and line break separate a member from the one before it; an array's values share the
    // same count through startValue().
    if (m_open.back().count++ > 0)
        m_buffer += ",\n";
    indent(m_open.size());
    m_buffer += '"';
    m_buffer += name;
    m_buffer += "\": ";
    m_afterKey = true;
    flushWhenFull();
}

void CLRJsonWriter::value(const QJsonValue &value)
{
    startValue();
    switch (value.type()) {
    case QJsonValue::Bool:
        m_buffer += value.toBool() ? "true" : "false";
        break;
    case QJsonValue::Double: {
        // A whole number the value holds as one is written as such, any other as Qt writes a double.
        const QVariant number = value.toVariant();
        // A value holding an integer reports LongLong here, so 3 is written as "3". NaN and the
        // infinities have no JSON form, so they become null.
        if (number.typeId() == QMetaType::LongLong)
            m_buffer += QByteArray::number(number.toLongLong());
        else if (const double d = value.toDouble(); std::isfinite(d))
            m_buffer += QByteArray::number(d, 'g', QLocale::FloatingPointShortest);
        else
            m_buffer += "null";
        break;
    }
    case QJsonValue::String:
        m_buffer += '"';
        escaped(value.toString());
        m_buffer += '"';
        break;
    default:
        m_buffer += "null";
        break;
    }
    flushWhenFull();
}

void CLRJsonWriter::string(QStringView text)
{
    startValue();
    m_buffer += '"';
    escaped(text);
    m_buffer += '"';
    flushWhenFull();
}

bool CLRJsonWriter::flush()
{
    // After a short write, later buffers are dropped unwritten and flush keeps returning false.
    if (!m_buffer.isEmpty() && !m_failed)
        m_failed = m_out.write(m_buffer) != m_buffer.size();
    m_buffer.resize(0); // keeps its room
    return !m_failed;
}

void CLRJsonWriter::startValue()
{
    // key() has already written the comma and the indent, so a key's value only clears the flag.
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (m_open.empty())
        return;
    if (m_open.back().count++ > 0)
        m_buffer += ",\n";
    indent(m_open.size());
}

void CLRJsonWriter::flushWhenFull()
{
    if (m_buffer.size() >= bufferSize)
        flush();
}

void CLRJsonWriter::indent(std::size_t level)
{
    m_buffer.append(static_cast<qsizetype>(4 * level), ' ');
}

void CLRJsonWriter::escaped(QStringView text)
{
    const char16_t *at = text.utf16();
    const char16_t *const end = at + text.size();
    while (at != end) {
        const char16_t u = *at++;
        if (u < 0x80) {
            if (u >= 0x20 && u != u'"' && u != u'\\') {
                m_buffer += static_cast<char>(u);
                continue;
            }
            m_buffer += '\\';
            switch (u) {
            case u'"':
                m_buffer += '"';
                break;
            case u'\\':
                m_buffer += '\\';
                break;
            case u'\b':
                m_buffer += 'b';
                break;
            case u'\f':
                m_buffer += 'f';
                break;
            case u'\n':
                m_buffer += 'n';
                break;
            case u'\r':
                m_buffer += 'r';
                break;
            case u'\t':
                m_buffer += 't';
                break;
            default:
                m_buffer += "u00";
                m_buffer += hexDigit(u >> 4);
                m_buffer += hexDigit(u & 0xf);
                break;
            }
        } else if (u < 0x800) {
            // Other code units are encoded to UTF-8 here: two bytes below 0x800, and three for any
            // other that is not a surrogate.
            m_buffer += static_cast<char>(0xc0 | (u >> 6));
            m_buffer += static_cast<char>(0x80 | (u & 0x3f));
        } else if (!QChar::isSurrogate(u)) {
            m_buffer += static_cast<char>(0xe0 | (u >> 12));
            m_buffer += static_cast<char>(0x80 | ((u >> 6) & 0x3f));
            m_buffer += static_cast<char>(0x80 | (u & 0x3f));
        } else if (QChar::isHighSurrogate(u) && at != end && QChar::isLowSurrogate(*at)) {
            // A high and low surrogate pair becomes one code point in four bytes: D83D DE00 gives
            // U+1F600, written as F0 9F 98 80.
            const char32_t c = QChar::surrogateToUcs4(u, *at++);
            m_buffer += static_cast<char>(0xf0 | (c >> 18));
            m_buffer += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
            m_buffer += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
            m_buffer += static_cast<char>(0x80 | (c & 0x3f));
        } else {
            // A lone surrogate has no UTF-8: Qt writes it as an escape.
            m_buffer += "\\u";
            for (int shift = 12; shift >= 0; shift -= 4)
                m_buffer += hexDigit((u >> shift) & 0xf);
        }
    }
}
