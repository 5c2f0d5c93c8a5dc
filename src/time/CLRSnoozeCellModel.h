#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class CLRTimeController;

// One scheduling choice as the menus and the Do sections see it: its type, the
// instant it stands for, and its texts. The texts are worked out on first read
// and then kept for the life of the record.
class CLRSnoozeCellModel
{
public:
    // The texts come from `time`, which outlives the record.
    CLRSnoozeCellModel(const CLRTimeController &time, unsigned snoozeType, const QDateTime &snoozeDate);

    unsigned snoozeType() const { return m_snoozeType; }
    QDateTime snoozeDate() const { return m_snoozeDate; }
    QString snoozeTitle() const;
    QString snoozeTimeString() const;
    QString imageViewName() const;

    // Every choice with its instant from now, earliest first. The records are
    // made anew on each call, since every date and text depends on "now".
    static const QList<CLRSnoozeCellModel> &snoozeModels(const CLRTimeController &time);
    // The first record not earlier than `date`, or the "Tomorrow" record right
    // after it when the two share their instant; null when every record is earlier.
    static const CLRSnoozeCellModel *closestModelToDate(const QDateTime &date,
                                                        const QList<CLRSnoozeCellModel> &models);

private:
    const CLRTimeController *m_time;
    unsigned m_snoozeType;
    QDateTime m_snoozeDate;
    mutable std::optional<QString> m_snoozeTitle;
    mutable std::optional<QString> m_snoozeTimeString;
    mutable std::optional<QString> m_imageViewName;
};
