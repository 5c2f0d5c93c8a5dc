#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QStringView>

#include <vector>

class QIODevice;

// JSON written as it is made, in the very bytes QJsonDocument::toJson(Indented)
// gives for the same document: a large document is never held whole. An
// object's keys must come in the order QJsonObject keeps them, sorted.
class CLRJsonWriter
{
public:
    explicit CLRJsonWriter(QIODevice &out);
    ~CLRJsonWriter();
    CLRJsonWriter(const CLRJsonWriter &) = delete;
    CLRJsonWriter &operator=(const CLRJsonWriter &) = delete;

    void beginObject();
    void beginArray();
    // Ends the innermost object or array; the last one ends the document.
    void end();
    // The next member's name, inside an object: plain ASCII, written as it is.
    void key(const char *name);
    // A scalar: null, a boolean, a number or a text.
    void value(const QJsonValue &value);
    void string(QStringView text);

    // Hands what is still buffered to the device; false when it refused a write.
    bool flush();

private:
    struct Open
    {
        char closing;        // '}' or ']'
        qsizetype count = 0; // the members or elements written so far
    };

    void begin(char opening, char closing);
    void startValue();
    void indent(std::size_t level);
    void escaped(QStringView text);
    void flushWhenFull();

    QIODevice &m_out;
    QByteArray m_buffer;
    // Each object or array not yet ended, the outermost first.
    std::vector<Open> m_open;
    bool m_afterKey = false;
    bool m_failed = false;
};
