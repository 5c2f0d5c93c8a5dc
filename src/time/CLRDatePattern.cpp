/*
 * Formats dates with ICU patterns in the user's Qt locale. format and is24H get their formatter
 * from a per-thread cache keyed by locale name and pattern, so each combination is built once per
 * thread. render then sets a fixed-offset zone, taken from Qt's local zone at that instant, before
 * formatting. is24H formats the current time in the locale's short style and looks in it for the
 * locale's AM/PM symbols, caching the answer per locale and thread.
 */
#include "time/CLRDatePattern.h"

#include "base/Clock.h"
#include "time/CLRLocalTime.h"

#include <QHash>
#include <QLocale>

#include <unicode/datefmt.h>
#include <unicode/dtfmtsym.h>
#include <unicode/simpletz.h>
#include <unicode/smpdtfmt.h>

#include <functional>
#include <memory>
#include <unordered_map>

namespace {
icu::Locale userLocale()
{
    const QString name = QLocale().name();
    // Qt's "C" locale maps to en_US_POSIX; other names such as "de_DE" pass as they are.
    return icu::Locale(name == QLatin1String("C") ? "en_US_POSIX" : name.toLatin1().constData());
}

icu::UnicodeString toIcu(const QString &text)
{
    // QString and ICU both hold UTF-16, so the code units pass over without conversion.
    return icu::UnicodeString(reinterpret_cast<const char16_t *>(text.utf16()),
                              static_cast<int32_t>(text.size()));
}

QString fromIcu(const icu::UnicodeString &text)
{
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

// Building an ICU formatter costs far more than formatting with it, and the
// lists format many dates with a handful of patterns, so formatters are kept
// per locale and pattern (and per thread: an ICU formatter is not shareable).
icu::DateFormat *formatter(const QString &key, const std::function<icu::DateFormat *()> &make)
{
    // A failed build stores nullptr under its key too, so a bad pattern is not rebuilt on later
    // calls and render returns an empty string for it.
    thread_local std::unordered_map<QString, std::unique_ptr<icu::DateFormat>> cache;
    auto found = cache.find(key);
    if (found == cache.end())
        found = cache.emplace(key, std::unique_ptr<icu::DateFormat>(make())).first;
    return found->second.get();
}

QString render(icu::DateFormat *format, const QDateTime &instant)
{
    if (!format)
        return QString();
    // The offset is looked up for this instant, so a date across a daylight-saving change gets its
    // own offset; for example, +3600 s becomes 3600000 ms. The cached formatter keeps the last
    // zone, so it is replaced on every call.
    const int offsetMs = CLRLocalTime::zone().offsetFromUtc(instant) * 1000;
    format->adoptTimeZone(new icu::SimpleTimeZone(offsetMs, icu::UnicodeString(u"local")));
    icu::UnicodeString out;
    format->format(static_cast<UDate>(instant.toMSecsSinceEpoch()), out);
    return fromIcu(out);
}
} // namespace

QString CLRDatePattern::format(const QDateTime &instant, const QString &pattern)
{
    const icu::Locale locale = userLocale();
    icu::DateFormat *format = formatter(
        QString::fromLatin1(locale.getName()) + QLatin1Char('|') + pattern, [&]() -> icu::DateFormat * {
            UErrorCode status = U_ZERO_ERROR;
            auto made = std::make_unique<icu::SimpleDateFormat>(toIcu(pattern), locale, status);
            return U_SUCCESS(status) ? made.release() : nullptr;
        });
    return render(format, instant);
}

bool CLRDatePattern::is24H()
{
    // The answer is the locale's, not the instant's: work it out once per locale.
    thread_local QHash<QString, bool> answers;
    const icu::Locale locale = userLocale();
    const QString name = QString::fromLatin1(locale.getName());
    auto found = answers.constFind(name);
    if (found != answers.constEnd())
        return *found;
    // If the short time format cannot be built, render gives an empty string, which holds no AM/PM
    // symbol, so the answer is 24-hour.
    icu::DateFormat *format = formatter(name + QLatin1String("|short time"), [&] {
        return icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, locale);
    });
    const QString shown = render(format, Clock::now());
    UErrorCode status = U_ZERO_ERROR;
    const icu::DateFormatSymbols symbols(locale, status);
    int32_t count = 0;
    const icu::UnicodeString *amPm = symbols.getAmPmStrings(count);
    bool twentyFour = true;
    // If the symbols fail to load, the loop does not run and the answer stays true.
    for (int32_t i = 0; U_SUCCESS(status) && i < count; ++i)
        twentyFour = twentyFour && !shown.contains(fromIcu(amPm[i]));
    answers.insert(name, twentyFour);
    return twentyFour;
}
