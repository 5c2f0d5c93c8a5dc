/*
 * Builds the pinned zone, locale, clock and settings a day-model test runs in, and installs those
 * settings as the shared controller until destruction; times come from short text, and the PrintTo
 * overloads let GoogleTest show instants and strings readably.
 */
#include "support/DayFixture.h"

#include <QTimeZone>

namespace {
QDateTime parse(const char *text, const QTimeZone &zone)
{
    QString s = QString::fromLatin1(text);
    const bool utc = s.endsWith(QLatin1Char('Z'));
    if (utc)
        s.chop(1);
    // "yyyy-MM-dd HH:mm" is exactly 16 characters, so any longer text is read with seconds.
    const QString format =
        s.size() > 16 ? QStringLiteral("yyyy-MM-dd HH:mm:ss") : QStringLiteral("yyyy-MM-dd HH:mm");
    const QDateTime naive = QDateTime::fromString(s, format);
    // Only the wall-clock fields are kept and attached to the zone, so the same text names
    // different instants in different zones.
    return QDateTime(naive.date(), naive.time(), utc ? QTimeZone::utc() : zone);
}
} // namespace

DayFixture::DayFixture(const QByteArray &zone, const QByteArray &locale, const char *now)
    : m_zone(zone), m_env(parse(now, QTimeZone(zone)), zone, locale),
      m_options(m_env.path(QStringLiteral("nivra.conf")))
{
    CLROptionsController::setSharedController(&m_options);
}

DayFixture::~DayFixture()
{
    CLROptionsController::setSharedController(nullptr);
}

QDateTime DayFixture::at(const char *text) const
{
    return parse(text, QTimeZone(m_zone));
}

void PrintTo(const QDateTime &instant, std::ostream *out)
{
    *out << (instant.isValid() ? instant.toUTC().toString(Qt::ISODate).toStdString()
                               : std::string("invalid"));
}

void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
