#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class CLROptionsController;

// What section labels depend on besides the date they label: the settings, the
// zone, the locale, the translation and the instant. Labels built at one moment serve every
// later moment within a second that shares the rest.
class CLRLabelMoment
{
public:
    static CLRLabelMoment now(const CLROptionsController &options);
    // True when labels built at `built` still hold at this moment.
    bool sharesLabelsWith(const CLRLabelMoment &built) const;

    // The labels built for the current moment under these settings, made from
    // `arguments`; rebuilt when the moment no longer shares them. They keep nothing
    // of the arguments: they may outlive them.
    template <typename Labels, typename... Arguments>
    static Labels &labelsForNow(const CLROptionsController &options, const Arguments &...arguments);

private:
    const CLROptionsController *m_options = nullptr;
    quint64 m_generation = 0;
    QByteArray m_zone;
    QString m_locale;
    quint64 m_language = 0;
    qint64 m_msecs = 0;
};

template <typename Labels, typename... Arguments>
Labels &CLRLabelMoment::labelsForNow(const CLROptionsController &options, const Arguments &...arguments)
{
    thread_local CLRLabelMoment builtAt;
    thread_local std::optional<Labels> labels;
    const CLRLabelMoment moment = now(options);
    if (!labels || !moment.sharesLabelsWith(builtAt)) {
        labels.emplace(arguments...);
        builtAt = moment;
    }
    return *labels;
}
