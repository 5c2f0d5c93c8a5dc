#include "model/CLRJsonFlatObject.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// Renders members as "key=type:boolean:number:string " so two member lists can be compared as one
// string. The number uses 17 significant digits, which is enough to tell any two different doubles
// apart. "(null)" marks a null QString, so an empty text and a null one read differently.
std::string shown(const CLRJsonMembers &members)
{
    std::string text;
    for (const auto &[key, value] : members) {
        text += key.toStdString() + "=" + std::to_string(static_cast<int>(value.type)) + ":" +
                (value.boolean ? "true" : "false") + ":" +
                QByteArray::number(value.number, 'g', 17).toStdString() + ":" + value.string.toStdString() +
                (value.string.isNull() ? "(null)" : "") + " ";
    }
    return text;
}

} // namespace

// What the reader takes it reads as a full parser does; the rest it leaves to one.
TEST(CLRJsonFlatObjectTest, ReadsWhatAFullParserReadsOrLeavesItToOne)
{
    // Each of these must parse, and must give members identical to the full parser's, field by
    // field.
    const std::vector<std::pair<const char *, const char *>> taken = {
        {"every kind of value",
         R"({"s":"x","i":12,"n":-3,"r":-3.25,"f":0.1,"t":true,"u":false,"z":null,"zero":0})"},
        {"keys out of order, spaced", "{ \"b\" : 1 ,\n\t\"a\" :\r\"two\" } "},
        {"escapes", R"({"t":"a\"b\\c\/d\b\f\n\r\t end"})"},
        {"UTF-8", R"({"t":"Grüße ✓ 😀"})"},
        {"an empty text and object", R"({"t":"","e":""})"},
        {"nothing", "{}"},
        {"fifteen digits", R"({"i":999999999999999,"j":-999999999999999})"},
    };
    for (const auto &[name, json] : taken) {
        // read returns an empty optional when it declines the text.
        const std::optional<CLRJsonMembers> read = CLRJsonFlatObject::read(json);
        ASSERT_TRUE(read) << name;
        const QJsonDocument parsed = QJsonDocument::fromJson(json);
        ASSERT_TRUE(parsed.isObject()) << name;
        // The member order comes from read and from of as they produce it, so both must also agree
        // on order, not only on content.
        EXPECT_EQ(shown(*read), shown(CLRJsonFlatObject::of(parsed.object()))) << name;
    }
    // For each of these, read must decline, whether the text is invalid JSON or valid JSON outside
    // the flat subset it handles.
    const std::vector<std::pair<const char *, const char *>> leftToAParser = {
        {"a nested array", R"({"a":[1]})"},
        {"a nested object", R"({"a":{}})"},
        {"a \\u escape", R"({"t":"\u0041"})"},
        {"an exponent", R"({"n":1e3})"},
        {"sixteen digits", R"({"n":1234567890123456})"},
        {"a negative zero", R"({"n":-0})"},
        {"a key twice", R"({"a":1,"a":2})"},
        {"a key not ASCII", R"({"ä":1})"},
        {"bytes that are not UTF-8", "{\"t\":\"\xC3\x28\"}"},
        {"a raw line break", "{\"t\":\"a\nb\"}"},
        {"a leading zero", R"({"n":01})"},
        {"a bare point", R"({"n":1.})"},
        {"a trailing comma", R"({"a":1,})"},
        {"no value", R"({"a":})"},
        {"a bad word", R"({"a":tru})"},
        {"text after it", R"({"a":1} x)"},
        {"cut off", R"({"a":"x)"},
        {"no object", R"(["a"])"},
    };
    for (const auto &[name, json] : leftToAParser)
        EXPECT_FALSE(CLRJsonFlatObject::read(json)) << name;
}
