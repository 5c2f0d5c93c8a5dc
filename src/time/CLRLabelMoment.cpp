/*
 * Records what cached labels depend on and decides whether labels built earlier may be reused.
 * now() takes the settings object and its generation, the zone id, the locale name, a count of
 * language changes and the clock. sharesLabelsWith() needs all of these equal and the clock no
 * earlier and under reuseMsecs later.
 */
#include "time/CLRLabelMoment.h"

#include "base/Clock.h"
#include "settings/CLROptionsController.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QPointer>
#include <QTimeZone>

namespace {
constexpr qint64 reuseMsecs = 1000;

// Counts the application's language changes (a translator installed or
// removed): labels are translated texts.
class LanguageWatcher : public QObject
{
public:
    explicit LanguageWatcher(QCoreApplication *app) : QObject(app) { app->installEventFilter(this); }
    quint64 changes = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange)
            ++changes;
        // Returning false lets every event go on to its target; the filter only counts.
        return false;
    }
};

quint64 languageChanges()
{
    static QPointer<LanguageWatcher> watcher;
    // Made once an application exists and parented to it. When that application goes, QPointer
    // reads null and a new application gets a new watcher. With no application the count stays 0.
    if (!watcher && QCoreApplication::instance())
        watcher = new LanguageWatcher(QCoreApplication::instance());
    return watcher ? watcher->changes : 0;
}
} // namespace

CLRLabelMoment CLRLabelMoment::now(const CLROptionsController &options)
{
    CLRLabelMoment moment;
    moment.m_options = &options;
    moment.m_generation = options.generation();
    moment.m_zone = QTimeZone::systemTimeZoneId();
    moment.m_locale = QLocale().name();
    moment.m_language = languageChanges();
    moment.m_msecs = Clock::now().toMSecsSinceEpoch();
    return moment;
}

bool CLRLabelMoment::sharesLabelsWith(const CLRLabelMoment &built) const
{
    return m_options == built.m_options && m_generation == built.m_generation && m_zone == built.m_zone
           && m_locale == built.m_locale && m_language == built.m_language && m_msecs >= built.m_msecs && m_msecs - built.m_msecs < reuseMsecs;
}
