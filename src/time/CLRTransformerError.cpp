#include "time/CLRTransformerError.h"

#include <QString>

CLRTransformerError::CLRTransformerError(const QVariant &value)
    : std::logic_error(QStringLiteral("Value (%1) does not respond to -floatValue.")
                           .arg(QLatin1String(value.typeName()))
                           .toStdString())
{
}
