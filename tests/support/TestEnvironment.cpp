/*
 * Sets process-wide state for a test: the TZ variable, the C and Qt locales, XDG folders inside a
 * fresh temporary directory, and the shared clock, which the destructor uninstalls.
 */
#include "TestEnvironment.h"

#include <QLocale>
#include <QTimeZone>

#include <clocale>
#include <ctime>

TestEnvironment::TestEnvironment(const QDateTime &now, const QByteArray &timeZone, const QByteArray &locale)
    : m_clock(now)
{
    setTimeZone(timeZone);
    setLocale(locale);
    qputenv("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", m_dir.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CACHE_HOME", m_dir.filePath(QStringLiteral("cache")).toUtf8());
    Clock::setShared(&m_clock);
}

TestEnvironment::~TestEnvironment()
{
    Clock::setShared(nullptr);
}

QString TestEnvironment::path(const QString &relative) const
{
    return m_dir.filePath(relative);
}

void TestEnvironment::setTimeZone(const QByteArray &timeZone)
{
    qputenv("TZ", timeZone);
    // tzset makes the C library reread TZ, which setting the variable alone does not.
    tzset();
}

void TestEnvironment::setLocale(const QByteArray &locale)
{
    qputenv("LC_ALL", locale);
    qputenv("LANG", locale);
    std::setlocale(LC_ALL, locale.constData());
    // Qt gets only the part before the dot, so "en_US.UTF-8" becomes "en_US".
    QLocale::setDefault(QLocale(QString::fromLatin1(locale.split('.').first())));
}

QDateTime TestEnvironment::defaultNow()
{
    return QDateTime(QDate(2026, 3, 10), QTime(10, 20), QTimeZone::utc());
}
