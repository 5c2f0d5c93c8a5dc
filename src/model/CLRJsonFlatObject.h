#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonObject>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

// A JSON value that holds no other values, as a dump's task fields are.
struct CLRJsonScalar
{
    enum class Type { Null, Bool, Number, String, Nested };
    Type type = Type::Null;
    bool boolean = false;
    double number = 0;
    QString string;

    static CLRJsonScalar of(const QJsonValue &value);
};

// An object's members sorted by key, as a parsed QJsonObject holds them.
using CLRJsonMembers = std::vector<std::pair<QByteArray, CLRJsonScalar>>;

namespace CLRJsonFlatObject {

// The members of an object whose values are strings, numbers, booleans or
// null, read straight from its text without building a document; the keys
// refer into the text. Nullopt for anything it leaves to a full parser:
// nested values, non-ASCII keys, \u escapes, numbers with an exponent or more
// than 15 integer digits, a key given twice, and every fault.
std::optional<CLRJsonMembers> read(QByteArrayView object);

// The same from a parsed object.
CLRJsonMembers of(const QJsonObject &object);

} // namespace CLRJsonFlatObject
