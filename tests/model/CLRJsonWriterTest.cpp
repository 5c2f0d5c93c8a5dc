/*
 * Checks that CLRJsonWriter, fed a document as a stream of begin, key, value and end calls, writes
 * the same bytes as QJsonDocument::toJson in Indented mode. It also checks that the writer streams
 * to its device as it goes rather than holding the whole document. A recursive helper replays a
 * QJsonDocument into the writer, and written() collects the output in a QBuffer.
 */
#include "model/CLRJsonWriter.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <limits>

namespace {

// Writes a document through the writer, in the order QJsonObject keeps its keys.
void write(CLRJsonWriter &json, const QJsonValue &value)
{
    // Recurses depth first, so every nested container is opened and closed inside its parent, just
    // as toJson nests it.
    if (value.isObject()) {
        json.beginObject();
        const QJsonObject object = value.toObject();
        for (auto member = object.begin(); member != object.end(); ++member) {
            // The QByteArray from toLatin1 lives until the end of this statement, so the pointer
            // stays valid for the key call. Only ASCII keys are used here, so nothing is lost in
            // the conversion.
            json.key(member.key().toLatin1().constData());
            write(json, member.value());
        }
        // The same end() closes an object or an array, so the writer itself must track which kind
        // is open.
        json.end();
    } else if (value.isArray()) {
        json.beginArray();
        for (const QJsonValue element : value.toArray())
            write(json, element);
        json.end();
    } else {
        json.value(value);
    }
}

QByteArray written(const QJsonDocument &document)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    CLRJsonWriter json(out);
    // A QJsonDocument built by these tests is always an object or an array at the top, and the
    // helper picks whichever it holds.
    write(json, document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array()));
    // flush must succeed before the buffer is read, so that any bytes the writer still holds are
    // in out.data().
    EXPECT_TRUE(json.flush());
    return out.data();
}

// Builds all 128 code units from 0 to 0x7F, including control characters, the quote and the
// backslash, so every ASCII escaping rule is compared.
QString everyAsciiCharacter()
{
    QString text;
    for (char16_t c = 0; c < 0x80; ++c)
        text += QChar(c);
    return text;
}

} // namespace

// The writer gives the very bytes QJsonDocument gives for the same document.
TEST(CLRJsonWriterTest, WritesWhatQJsonDocumentWrites)
{
    // The two halves of one character outside the Basic Multilingual Plane. Joined in order they
    // form a pair; on their own or reversed they are lone surrogates, whose bytes must still match
    // toJson's.
    const QChar high(0xD83D);
    const QChar low(0xDE00);
    // The numbers include 2^53+1 as a qint64, the smallest qint64, -0.0, a denormal, infinity and
    // NaN. Whatever toJson prints for each of these, the writer must print the same.
    const std::vector<std::pair<const char *, QJsonDocument>> cases = {
        {"an empty object", QJsonDocument(QJsonObject())},
        {"an empty array", QJsonDocument(QJsonArray())},
        {"empty ones nested",
         QJsonDocument(QJsonObject{{"a", QJsonArray{QJsonArray(), QJsonObject()}}, {"b", QJsonObject()}})},
        {"nesting three deep", QJsonDocument(QJsonArray{QJsonObject{
                                   {"children", QJsonArray{QJsonObject{{"x", 1}, {"y", QJsonArray{true}}}}},
                                   {"z", QJsonValue()}}})},
        {"keys out of order, upper case first",
         QJsonDocument(QJsonObject{{"title", "t"}, {"Zeta", 1}, {"alpha", 2}, {"ICal", 3}})},
        {"every ASCII character", QJsonDocument(QJsonArray{everyAsciiCharacter()})},
        {"texts beyond ASCII", QJsonDocument(QJsonArray{QStringLiteral("Grüße ✓ ‮bidi‬"),
                                                        QString(high) + low + QStringLiteral("x"),
                                                        QStringLiteral("\u00A0\u07FF\u0800\uFFFF")})},
        {"lone surrogates",
         QJsonDocument(QJsonArray{QString(high), QString(low) + QStringLiteral("a"),
                                  QString(high) + QStringLiteral("b"), QString(low) + QString(high),
                                  QString(high) + QString(high) + low})},
        {"empty and null texts", QJsonDocument(QJsonArray{QString(), QStringLiteral("")})},
        {"numbers", QJsonDocument(QJsonArray{
                        0, -1, 1023, qint64(9007199254740993LL), std::numeric_limits<qint64>::min(), 0.1, 2.0,
                        -0.0, 21.5, 1e20, 1e-7, 123456789012.5, -3.25e-300,
                        std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min(),
                        std::numeric_limits<double>::infinity(), std::nan("")})},
        {"the other scalars", QJsonDocument(QJsonObject{{"f", false}, {"n", QJsonValue()}, {"t", true}})},
    };
    // Comparing whole byte arrays checks indentation, separators and the final newline together.
    for (const auto &[what, document] : cases)
        EXPECT_EQ(written(document), document.toJson(QJsonDocument::Indented)) << what;
}

// A large document reaches the device in pieces as it is written, whole and in
// order: also a deep one, whose indentation alone outgrows any buffer.
TEST(CLRJsonWriterTest, ALargeDocumentReachesTheDeviceAsItIsWritten)
{
    // The writer lives in its own block, so the check after the block sees what it delivered on
    // destruction, without an explicit flush.
    QBuffer deep;
    deep.open(QIODevice::WriteOnly);
    {
        CLRJsonWriter json(deep);
        // Opening 1000 arrays without closing any: the device must already hold the indentation,
        // which is only possible if bytes leave before the document ends.
        for (int level = 0; level < 1000; ++level)
            json.beginArray();
        EXPECT_GT(deep.size(), 1000000); // some 2 MB of indentation so far
        for (int level = 0; level < 1000; ++level)
            json.end();
    }
    // After destruction, the closing brackets and final newline must have reached the device.
    EXPECT_TRUE(deep.data().endsWith("]\n"));

    // 20000 rows with non-ASCII titles make output far larger than any single buffer, and it must
    // still arrive complete and in order.
    QJsonArray rows;
    for (int i = 0; i < 20000; ++i)
        rows.append(QJsonObject{{"id", i}, {"title", QStringLiteral("Row %1 ✓").arg(i)}});
    const QJsonDocument document(QJsonObject{{"rows", rows}});
    EXPECT_EQ(written(document), document.toJson(QJsonDocument::Indented));
}
