/*
 * Pins the time zone, locale and XDG folders for the whole process when constructed, and installs
 * the fixed clock as the shared one; the destructor withdraws it.
 */
#include "BenchEnvironment.h"

#include <QDir>
#include <QLocale>
#include <QTimeZone>

#include <clocale>
#include <ctime>

BenchEnvironment::BenchEnvironment() : m_clock(now())
{
    // A zone with daylight saving makes the calendar work as costly as a user's.
    qputenv("TZ", "Europe/Berlin");
    // tzset makes the C library read the new TZ; otherwise zone data it read earlier stays in use.
    tzset();
    qputenv("LC_ALL", "en_US.UTF-8");
    qputenv("LANG", "en_US.UTF-8");
    std::setlocale(LC_ALL, "en_US.UTF-8");
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    const QDir data(dataFolder());
    qputenv("XDG_CONFIG_HOME", data.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", data.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CACHE_HOME", data.filePath(QStringLiteral("cache")).toUtf8());
    Clock::setShared(&m_clock);
}

BenchEnvironment::~BenchEnvironment()
{
    // Cleared before m_clock is destroyed, so no reader is left holding a dead clock.
    Clock::setShared(nullptr);
}

QDateTime BenchEnvironment::now()
{
    return QDateTime(QDate(2026, 3, 10), QTime(10, 20), QTimeZone::utc());
}

QString BenchEnvironment::dataFolder()
{
    return QStringLiteral(NIVRA_BENCH_DATA_DIR);
}
