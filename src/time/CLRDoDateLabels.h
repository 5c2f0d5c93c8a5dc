#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class CLRTimeController;

// Labels Do dates against one "now" and the choice list as it stands at that
// instant. A refresh of the Do list builds one and labels every task with it:
// each label is what doDate() gives at that same instant, at a fraction of
// the cost.
class CLRDoDateLabels
{
public:
    explicit CLRDoDateLabels(const CLRTimeController &time);

    // The labels of the current moment: rebuilt when the settings, the zone or
    // the locale change, or after a second, so labelling a whole list builds
    // them once.
    static const CLRDoDateLabels &current(const CLRTimeController &time);

    QString label(const QDateTime &date) const;

private:
    // Instants as milliseconds since 1970: comparing them is the whole cost of a label.
    qint64 m_now;
    qint64 m_nextDayStart;
    QList<qint64> m_modelDates;
    QStringList m_modelTitles;
    QString m_doNow;
    QString m_verySoon;
    QString m_tomorrow;
    QString m_laterThisMonth;
    QString m_laterThisYear;
};
