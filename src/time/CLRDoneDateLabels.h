#pragma once

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>

#include <array>

class CLROptionsController;

// Labels Done dates against one "now": the day turns are composed once, and the
// text of an older day is formatted once, since every completion that day reads
// alike. Each label is what doneDate() gives at that same instant.
class CLRDoneDateLabels
{
public:
    CLRDoneDateLabels();

    // The labels of the current moment (see CLRLabelMoment).
    static CLRDoneDateLabels &current(const CLROptionsController &options);

    QString label(const QDateTime &date);

private:
    // 02:00 two days ago, yesterday, today and the day after tomorrow, as ms since 1970.
    std::array<qint64, 4> m_turns;
    QString m_twoDaysAgo;
    QString m_yesterday;
    QString m_doneToday;
    QHash<QDate, QString> m_days;
};
