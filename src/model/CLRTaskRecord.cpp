/*
 * Reads typed values out of a task record's value array, where a null QVariant becomes an empty
 * optional so a stored null stays distinct from zero, and unpacks the habit day mask into seven
 * flags.
 */
#include "model/CLRTaskRecord.h"

std::optional<qint64> CLRTaskRecord::parentID() const
{
    const QVariant &id = m_values[idx(CLRTaskKey::Parent)];
    return id.isNull() ? std::nullopt : std::optional<qint64>(id.toLongLong());
}

std::array<bool, 7> CLRTaskRecord::recurringWeekdays() const
{
    // A null mask counts as 0, giving seven false days; mask 5 (bits 0 and 2) sets only days[0]
    // and days[2].
    const int mask = recurringDays().value_or(0);
    std::array<bool, 7> days{};
    for (std::size_t i = 0; i < days.size(); ++i)
        days[i] = (mask & (1 << i)) != 0;
    return days;
}

std::optional<int> CLRTaskRecord::integer(CLRTaskKey key) const
{
    const QVariant &v = m_values[idx(key)];
    return v.isNull() ? std::nullopt : std::optional<int>(v.toInt());
}

std::optional<double> CLRTaskRecord::real(CLRTaskKey key) const
{
    const QVariant &v = m_values[idx(key)];
    return v.isNull() ? std::nullopt : std::optional<double>(v.toDouble());
}
