#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>

#include <optional>
#include <vector>

// A JSON object's members found by scanning its text, without building the
// document; the elements of one array member are split apart as well, so a
// large array can be parsed one element at a time. The scan follows only the
// nesting and the strings: each part still needs a parser to be valid JSON.
struct CLRJsonOutline
{
    QHash<QByteArray, QByteArrayView> members; // each key's value text
    std::vector<QByteArrayView> elements;      // of the array member named to scan()

    // Nullopt for text the scan does not take apart (not an object, a key with
    // an escape or given twice, unbalanced nesting, that member missing or not
    // an array): a parser of the whole text then has the last word.
    static std::optional<CLRJsonOutline> scan(QByteArrayView json, QByteArrayView arrayKey);
};
