/*
 * Splits a JSON object's text into each member's raw value text, and one named array member into
 * its elements, by following only quotes, backslashes and bracket depth. Scanner is a single
 * cursor that skips strings and whole values; scanElements uses it for the array, and scan() uses
 * it for the members around the array. Every piece returned is a view into the input, so the input
 * must outlive the outline.
 */
#include "model/CLRJsonOutline.h"

namespace {

class Scanner
{
public:
    explicit Scanner(QByteArrayView text) : m_text(text) {}

    bool atEnd() const { return m_at >= m_text.size(); }
    qsizetype position() const { return m_at; }
    QByteArrayView from(qsizetype start) const { return m_text.sliced(start, m_at - start); }

    void skipSpace()
    {
        while (!atEnd() && (peek() == ' ' || peek() == '\n' || peek() == '\r' || peek() == '\t'))
            ++m_at;
    }

    // Takes the character when it is next, after any white space.
    bool take(char c)
    {
        skipSpace();
        if (atEnd() || peek() != c)
            return false;
        ++m_at;
        return true;
    }

    // A string from its opening quote; false when it never closes.
    bool skipString()
    {
        // A backslash skips the byte after it, so an escaped quote never ends the string; nothing
        // else inside the string is checked.
        for (++m_at; !atEnd(); ++m_at) {
            if (peek() == '\\')
                ++m_at;
            else if (peek() == '"') {
                ++m_at;
                return true;
            }
        }
        return false;
    }

    // One value of any kind; false when its nesting or a string never closes.
    bool skipValue()
    {
        skipSpace();
        if (atEnd())
            return false;
        if (peek() == '"')
            return skipString();
        // Anything that is neither a string nor a bracket is taken up to the next delimiter,
        // without checking that it is a valid number or literal.
        if (peek() != '{' && peek() != '[') {
            // A number or a literal runs to the next delimiter.
            while (!atEnd() && !isDelimiter(peek()))
                ++m_at;
            return true;
        }
        // Both kinds of bracket count toward one depth, and strings are skipped whole so brackets
        // inside them never count: {"a":"]"} ends at its brace.
        int depth = 0;
        while (!atEnd()) {
            const char c = peek();
            if (c == '"') {
                if (!skipString())
                    return false;
                continue;
            }
            ++m_at;
            if (c == '{' || c == '[')
                ++depth;
            else if ((c == '}' || c == ']') && --depth == 0)
                return true;
        }
        return false;
    }

    char peek() const { return m_text[m_at]; }

private:
    static bool isDelimiter(char c)
    {
        return c == ',' || c == '}' || c == ']' || c == ' ' || c == '\n' || c == '\r' || c == '\t';
    }

    QByteArrayView m_text;
    qsizetype m_at = 0;
};

// The elements of an array from its opening bracket.
bool scanElements(Scanner &scanner, std::vector<QByteArrayView> &elements)
{
    if (!scanner.take('['))
        return false;
    if (scanner.take(']'))
        return true;
    do {
        // Space is skipped before the start is taken, so "[ 1 , 2 ]" gives the elements "1" and
        // "2".
        scanner.skipSpace();
        const qsizetype start = scanner.position();
        if (!scanner.skipValue())
            return false;
        elements.push_back(scanner.from(start));
    } while (scanner.take(','));
    return scanner.take(']');
}

} // namespace

std::optional<CLRJsonOutline> CLRJsonOutline::scan(QByteArrayView json, QByteArrayView arrayKey)
{
    Scanner scanner(json);
    CLRJsonOutline outline;
    if (!scanner.take('{'))
        return std::nullopt;
    bool sawArray = false;
    if (!scanner.take('}')) {
        do {
            scanner.skipSpace();
            if (scanner.atEnd() || scanner.peek() != '"')
                return std::nullopt;
            const qsizetype keyStart = scanner.position() + 1;
            if (!scanner.skipString())
                return std::nullopt;
            const QByteArrayView key = json.sliced(keyStart, scanner.position() - 1 - keyStart);
            // A key with a backslash would need unescaping before it could be compared, and a
            // repeated key has no single value, so either one hands the text to a full parser.
            if (key.contains('\\') || outline.members.contains(key.toByteArray()) || !scanner.take(':'))
                return std::nullopt;
            scanner.skipSpace();
            const qsizetype valueStart = scanner.position();
            if (key == arrayKey) {
                if (!scanElements(scanner, outline.elements))
                    return std::nullopt;
                sawArray = true;
            } else if (!scanner.skipValue()) {
                return std::nullopt;
            }
            // The named array's whole text is recorded among the members as well as split into
            // elements.
            outline.members.insert(key.toByteArray(), scanner.from(valueStart));
        } while (scanner.take(','));
        if (!scanner.take('}'))
            return std::nullopt;
    }
    scanner.skipSpace();
    if (!scanner.atEnd() || !sawArray)
        return std::nullopt;
    return outline;
}
