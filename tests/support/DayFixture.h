#pragma once

#include "settings/CLROptionsController.h"
#include "support/TestEnvironment.h"
#include "time/CLRTimeController.h"

#include <QByteArray>
#include <QDateTime>

#include <ostream>

// Pins the zone, the locale and the clock, and gives the day model settings of
// its own (all defaults until a test changes one), which are also the ones installed.
class DayFixture
{
public:
    DayFixture(const QByteArray &zone, const QByteArray &locale, const char *now);
    ~DayFixture();

    // "yyyy-MM-dd HH:mm[:ss]" as a wall-clock time in the pinned zone, or in UTC
    // with a trailing "Z" (for times a daylight-saving change makes ambiguous).
    QDateTime at(const char *text) const;
    void setNow(const char *text) { m_env.clock().set(at(text)); }
    CLROptionsController &options() { return m_options; }
    const CLRTimeController &time() const { return m_time; }

private:
    QByteArray m_zone;
    TestEnvironment m_env;
    CLROptionsController m_options;
    CLRTimeController m_time{m_options};
};

// Readable failure messages: instants in UTC, texts as text.
void PrintTo(const QDateTime &instant, std::ostream *out);
void PrintTo(const QString &text, std::ostream *out);
