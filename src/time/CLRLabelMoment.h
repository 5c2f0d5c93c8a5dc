#pragma once

#include <QByteArray>
#include <QString>

class CLROptionsController;

// What section labels depend on besides the date they label: the settings, the
// zone, the locale, the translation and the instant. Labels built at one moment serve every
// later moment within a second that shares the rest.
class CLRLabelMoment
{
public:
    static CLRLabelMoment now();
    // True when labels built at `built` still hold at this moment.
    bool sharesLabelsWith(const CLRLabelMoment &built) const;

private:
    const CLROptionsController *m_options = nullptr;
    quint64 m_generation = 0;
    QByteArray m_zone;
    QString m_locale;
    quint64 m_language = 0;
    qint64 m_msecs = 0;
};
