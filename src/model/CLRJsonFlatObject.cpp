/*
 * Reads a flat JSON object straight from its bytes into members sorted by key, and builds the same
 * member list from an already parsed QJsonObject. Reader moves one cursor through the text:
 * object() alternates key() and value(), and value() hands strings to string() and numbers to
 * number(). Anything outside that narrow subset makes the whole read nullopt, which leaves the
 * text to a full parser. Keys are views into the input text, so the text must outlive the members.
 */
#include "model/CLRJsonFlatObject.h"

#include <QJsonValue>
#include <QStringDecoder>

#include <algorithm>
#include <charconv>

// Arrays and objects keep only their kind, Nested, and null and undefined fall through to a
// default-constructed Null scalar.
CLRJsonScalar CLRJsonScalar::of(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return {Type::Bool, value.toBool(), 0, {}};
    case QJsonValue::Double:
        return {Type::Number, false, value.toDouble(), {}};
    case QJsonValue::String:
        return {Type::String, false, 0, value.toString()};
    case QJsonValue::Array:
    case QJsonValue::Object:
        return {Type::Nested, false, 0, {}};
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return {};
}

namespace CLRJsonFlatObject {
namespace {

// A longer integer part is refused outright, so the full parser decides how to round it.
constexpr int maximumIntegerDigits = 15; // every such integer is exact in a double

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

class Reader
{
public:
    explicit Reader(QByteArrayView text) : m_at(text.begin()), m_end(text.end()) {}

    std::optional<CLRJsonMembers> object()
    {
        CLRJsonMembers members;
        if (!take('{'))
            return std::nullopt;
        if (!take('}')) {
            do {
                std::optional<QByteArray> key = this->key();
                std::optional<CLRJsonScalar> value;
                if (!key || !take(':') || !(value = this->value()))
                    return std::nullopt;
                members.emplace_back(std::move(*key), std::move(*value));
            } while (take(','));
            if (!take('}'))
                return std::nullopt;
        }
        // Only white space may follow the closing brace; any trailing text, such as a second
        // object, refuses the whole read.
        skipSpace();
        if (m_at != m_end)
            return std::nullopt;
        // Sorting gives the key order the members are promised in and puts a repeated key next to
        // its twin. For example, {"b":1,"a":2,"b":3} sorts to a, b, b, and adjacent_find refuses
        // it.
        std::sort(members.begin(), members.end(),
                  [](const auto &a, const auto &b) { return a.first < b.first; });
        const auto twice = std::adjacent_find(
            members.begin(), members.end(), [](const auto &a, const auto &b) { return a.first == b.first; });
        if (twice != members.end())
            return std::nullopt;
        return members;
    }

private:
    void skipSpace()
    {
        while (m_at != m_end && (*m_at == ' ' || *m_at == '\n' || *m_at == '\r' || *m_at == '\t'))
            ++m_at;
    }

    bool take(char c)
    {
        skipSpace();
        if (m_at == m_end || *m_at != c)
            return false;
        ++m_at;
        return true;
    }

    // Keys are plain ASCII with no escapes and no control bytes, so the bytes between the quotes
    // are the key itself and can be viewed in place.
    std::optional<QByteArray> key()
    {
        if (!take('"'))
            return std::nullopt;
        const char *start = m_at;
        while (m_at != m_end && *m_at != '"') {
            if (*m_at < 0x20 || *m_at == '\\' || static_cast<unsigned char>(*m_at) >= 0x80)
                return std::nullopt;
            ++m_at;
        }
        if (m_at == m_end)
            return std::nullopt;
        return QByteArray::fromRawData(start, m_at++ - start);
    }

    std::optional<CLRJsonScalar> value()
    {
        skipSpace();
        if (m_at == m_end)
            return std::nullopt;
        if (*m_at == '"')
            return string();
        if (*m_at == '-' || isDigit(*m_at))
            return number();
        const QByteArrayView rest(m_at, m_end);
        // Literals are matched by prefix, so "nullx" takes null and leaves the x for the next
        // take() to fail on.
        if (rest.startsWith("null")) {
            m_at += 4;
            return CLRJsonScalar{};
        }
        for (const bool truth : {true, false}) {
            const QByteArrayView word = truth ? "true" : "false";
            if (rest.startsWith(word)) {
                m_at += word.size();
                return CLRJsonScalar{CLRJsonScalar::Type::Bool, truth, 0, {}};
            }
        }
        return std::nullopt;
    }

    std::optional<CLRJsonScalar> string()
    {
        ++m_at;
        QByteArray unescaped; // used once an escape is met
        bool escapes = false;
        bool ascii = true;
        const char *run = m_at;
        // Each byte is looked at once. A control byte or the end of the text refuses the string, a
        // high byte marks it for UTF-8 decoding, and a backslash moves the run so far into
        // unescaped.
        for (;; ++m_at) {
            if (m_at == m_end || static_cast<unsigned char>(*m_at) < 0x20)
                return std::nullopt;
            if (*m_at == '"')
                break;
            if (static_cast<unsigned char>(*m_at) >= 0x80) {
                ascii = false;
            } else if (*m_at == '\\') {
                static constexpr QByteArrayView escaped("\"\\/bfnrt"), meant("\"\\/\b\f\n\r\t");
                // The two tables line up index by index: n is found at 5 in escaped, so meant[5],
                // a line feed, is appended.
                const qsizetype which = ++m_at == m_end ? -1 : escaped.indexOf(*m_at);
                if (which < 0) // \u and every unknown escape
                    return std::nullopt;
                unescaped.append(run, m_at - 1 - run).append(meant[which]);
                run = m_at + 1;
                escapes = true;
            }
        }
        QByteArrayView bytes(run, m_at++);
        if (escapes)
            bytes = unescaped.append(bytes);
        // Pure ASCII is the same under Latin-1, so no UTF-8 decoder is needed.
        if (ascii)
            return CLRJsonScalar{CLRJsonScalar::Type::String, false, 0, QString::fromLatin1(bytes)};
        // Bytes that are not UTF-8 are a fault a full parser reports.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = decoder(bytes);
        if (decoder.hasError())
            return std::nullopt;
        return CLRJsonScalar{CLRJsonScalar::Type::String, false, 0, std::move(text)};
    }

    std::optional<CLRJsonScalar> number()
    {
        const char *start = m_at;
        if (*m_at == '-')
            ++m_at;
        const char *digits = m_at;
        while (m_at != m_end && isDigit(*m_at))
            ++m_at;
        // The integer part needs 1 to 15 digits and no leading zero: "0" and "0.5" pass, while
        // "01" and a lone "-" fail.
        const qsizetype integerDigits = m_at - digits;
        if (integerDigits == 0 || integerDigits > maximumIntegerDigits ||
            (integerDigits > 1 && *digits == '0'))
            return std::nullopt;
        bool fraction = false;
        if (m_at != m_end && *m_at == '.') {
            const char *fractionDigits = ++m_at;
            while (m_at != m_end && isDigit(*m_at))
                ++m_at;
            if (m_at == fractionDigits)
                return std::nullopt;
            fraction = true;
        }
        if (m_at != m_end && (*m_at == 'e' || *m_at == 'E'))
            return std::nullopt;
        // A full parser reads "-0" as the integer zero, not as a negative zero.
        if (start != digits && integerDigits == 1 && *digits == '0' && !fraction)
            return std::nullopt;
        CLRJsonScalar scalar{CLRJsonScalar::Type::Number, false, 0, {}};
        // from_chars reads the checked span with its sign, so "-12.5" becomes -12.5; any error it
        // reports refuses the value.
        if (std::from_chars(start, m_at, scalar.number).ec != std::errc())
            return std::nullopt;
        return scalar;
    }

    const char *m_at;
    const char *m_end;
};

} // namespace

std::optional<CLRJsonMembers> read(QByteArrayView object)
{
    return Reader(object).object();
}

// Unlike read(), this neither sorts nor checks for repeated keys; it takes the object's own
// iteration order as it comes.
CLRJsonMembers of(const QJsonObject &object)
{
    CLRJsonMembers members;
    members.reserve(static_cast<std::size_t>(object.size()));
    for (auto member = object.begin(); member != object.end(); ++member)
        members.emplace_back(member.key().toUtf8(), CLRJsonScalar::of(member.value()));
    return members;
}

} // namespace CLRJsonFlatObject
