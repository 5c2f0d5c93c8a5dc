#pragma once

#include <QDateTime>
#include <QString>

// Renders Unicode date-format patterns ("EEEE, MMM dd", "hh:mm a") exactly as
// ICU does in the user's current locale. The UTC offset comes from Qt, which
// reads the system's zone data; ICU's own zone data may be older.
class CLRDatePattern
{
public:
    static QString format(const QDateTime &instant, const QString &pattern);
    // Whether the locale's short time format shows neither its AM nor its PM symbol.
    static bool is24H();
};
