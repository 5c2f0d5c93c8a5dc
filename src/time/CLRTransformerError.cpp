/*
 * Builds the error the transformers throw. floatValue widens each listed built-in numeric kind to
 * double and throws for every other kind, naming its type in the message.
 */
#include "time/CLRTransformerError.h"

#include <QString>

CLRTransformerError::CLRTransformerError(const QVariant &value)
    : std::logic_error(QStringLiteral("Value (%1) does not respond to -floatValue.")
                           .arg(QLatin1String(value.typeName()))
                           .toStdString())
{
}

double CLRTransformerError::floatValue(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::Bool:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        // Bool is taken as a number: true gives 1.0 and false gives 0.0.
        return value.toDouble();
    default:
        throw CLRTransformerError(value);
    }
}
