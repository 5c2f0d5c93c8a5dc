/*
 * Checks the text CLRTimeController puts on dates: the do-date ladder, done-date groups, the time
 * text, the 24-hour choice, snooze titles with their image names, and lookup through installed
 * translations. Each test pins a zone, a locale and the current time with DayFixture and compares
 * strings for instants read through day.at. Several tests loop over settings, which pairs zones
 * with English and German locales, so the labels are checked in local time everywhere. The cases
 * are tables of dates and expected labels, walked by expectDoDates or by inline loops.
 */
#include "support/DayFixture.h"

#include "time/CLRTimeController.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

struct Setting
{
    const char *zone;
    const char *locale;
};
const Setting settings[] = {{"Europe/Berlin", "en_GB.UTF-8"},
                            {"America/New_York", "en_US.UTF-8"},
                            {"Asia/Kolkata", "en_US.UTF-8"},
                            {"Pacific/Auckland", "de_DE.UTF-8"},
                            {"UTC", "en_GB.UTF-8"}};

struct LabelCase
{
    const char *date;
    const char *label;
};

// Walks the half-open range from begin to end and tags each failure with where and the date, so a
// failing zone can be told apart.
void expectDoDates(const DayFixture &day, const LabelCase *begin, const LabelCase *end, const char *where)
{
    for (const LabelCase *c = begin; c != end; ++c)
        EXPECT_EQ(day.time().doDate(day.at(c->date)), QString::fromUtf8(c->label))
            << where << ' ' << c->date;
}

TEST(CLRFriendlyDateTest, DoDateLadderFromWednesdayAfternoon)
{
    // Now is Wednesday 14:00: a time already past reads Do now and up to a quarter hour ahead Very
    // soon. The labels then widen through the day, and 08:00 the next morning, the next day start,
    // reads Tomorrow. From there they widen by week, month and year.
    const LabelCase cases[] = {
        {"2026-03-11 13:59:59", "Do now"},
        {"2026-03-11 14:00", "Do now"},
        {"2026-03-11 14:10", "Very soon"},
        {"2026-03-11 14:15", "Very soon"},
        {"2026-03-11 14:59:30", "In one hour"}, // a minute's grace before the choice
        {"2026-03-11 15:30", "In one hour"},
        {"2026-03-11 17:00", "Later Today"},
        {"2026-03-11 18:00", "Afternoon"},
        {"2026-03-11 23:00", "Evening"},
        {"2026-03-12 07:59:30", "Tomorrow"},
        {"2026-03-12 08:00", "Tomorrow"},
        {"2026-03-13 10:00", "Later this week"},
        {"2026-03-14 08:00", "Weekend"},
        {"2026-03-15 12:00", "Later this weekend"},
        {"2026-03-16 09:00", "Next Week"},
        {"2026-03-21 12:00", "Later this month"},
        {"2026-06-11 12:00", "Later this year"},
        {"2028-03-11 12:00", "Someday"},
    };
    for (const Setting &s : settings) {
        DayFixture day(s.zone, s.locale, "2026-03-11 14:00");
        expectDoDates(day, std::begin(cases), std::end(cases), s.zone);
    }
}

TEST(CLRFriendlyDateTest, DoDateTiesWithTheNextDayStartReadTomorrow)
{
    // From Sunday, the Monday day start reads Tomorrow rather than Next Week, and Tuesday reads
    // Later this week, although from Wednesday a Monday reads Next Week.
    DayFixture day("Europe/Berlin", "en_GB.UTF-8", "2026-03-15 14:00"); // Sunday: next week starts tomorrow
    const LabelCase sunday[] = {{"2026-03-16 08:00", "Tomorrow"}, {"2026-03-17 09:00", "Later this week"}};
    expectDoDates(day, std::begin(sunday), std::end(sunday), "Sunday");
    day.setNow("2026-03-13 14:00"); // Friday: the weekend starts tomorrow
    // Both Saturday cases read Tomorrow, not Weekend.
    const LabelCase friday[] = {{"2026-03-14 08:00", "Tomorrow"}, {"2026-03-14 12:00", "Tomorrow"}};
    expectDoDates(day, std::begin(friday), std::end(friday), "Friday");
    day.setNow("2026-03-28 22:00"); // the night the clocks go forward
    // From 22:00 on Saturday, 03:30 the morning after the jump reads Later Today, and only the
    // 08:00 day start reads Tomorrow.
    const LabelCase spring[] = {{"2026-03-29 03:30", "Later Today"}, {"2026-03-29 08:00", "Tomorrow"}};
    expectDoDates(day, std::begin(spring), std::end(spring), "spring");
}

TEST(CLRFriendlyDateTest, DoneDateGroupsByDaysTurningAtTwo)
{
    // Now is 14:00 on the 11th. A day turns just after 02:00, so 02:00:01 is today and 02:00
    // itself is yesterday. Beyond two days the label becomes the weekday and the date.
    const LabelCase cases[] = {
        {"2026-03-12 10:00", "Done Today"},     {"2026-03-11 02:30", "Done Today"},
        {"2026-03-11 02:00:01", "Done Today"},  {"2026-03-11 02:00", "Yesterday"},
        {"2026-03-11 01:30", "Yesterday"},      {"2026-03-10 02:30", "Yesterday"},
        {"2026-03-10 01:30", "2 days ago"},     {"2026-03-09 02:30", "2 days ago"},
        {"2026-03-09 01:00", "Monday, Mar 09"}, {"2026-02-20 12:00", "Friday, Feb 20"},
    };
    // Skips settings[3], the only German-locale entry, since the weekday-and-date labels would
    // then come out in German.
    for (const Setting &s : {settings[0], settings[1], settings[2], settings[4]}) {
        DayFixture day(s.zone, s.locale, "2026-03-11 14:00");
        for (const LabelCase &c : cases)
            EXPECT_EQ(day.time().doneDate(day.at(c.date)), QString::fromUtf8(c.label))
                << s.zone << ' ' << c.date;
    }
}

TEST(CLRFriendlyDateTest, DoneDateTurnsAtTwoOnDaylightSavingDays)
{
    struct Case
    {
        const char *now;
        const char *date;
        const char *label;
    };
    // In UTC, 00:30Z is 01:30 winter time, before the jump, and 01:00:01Z is 03:00:01 summer time.
    // In October, 23:30Z is 01:30 and 00:30Z is 02:30 summer time, the first pass through 02:00.
    const Case cases[] = {
        // 02:00 is skipped: the day turns when the clocks jump to 03:00.
        {"2026-03-29 14:00", "2026-03-29 00:30Z", "Yesterday"},
        {"2026-03-29 14:00", "2026-03-29 01:00:01Z", "Done Today"},
        {"2026-03-30 12:00", "2026-03-28 02:30", "2 days ago"},
        // 02:00 comes twice: the day turns at the first.
        {"2026-10-25 14:00", "2026-10-24 23:30Z", "Yesterday"},
        {"2026-10-25 14:00", "2026-10-25 00:30Z", "Done Today"},
    };
    DayFixture day("Europe/Berlin", "en_GB.UTF-8", "2026-03-29 14:00");
    for (const Case &c : cases) {
        day.setNow(c.now);
        EXPECT_EQ(day.time().doneDate(day.at(c.date)), QString::fromUtf8(c.label))
            << c.now << ' ' << c.date;
    }
}

TEST(CLRFriendlyDateTest, OlderCompletionsShowTheLocalesWeekdayAndMonth)
{
    DayFixture day("Europe/Berlin", "de_DE.UTF-8", "2026-03-11 14:00");
    // The German locale supplies both the weekday and the month name.
    EXPECT_EQ(day.time().doneDate(day.at("2026-03-02 12:00")), QStringLiteral("Montag, März 02"));
}

struct TimeTextCase
{
    const char *now;
    const char *date;
    const char *twelveHour;     // en_US
    const char *twentyFourHour; // en_GB
};

TEST(CLRFriendlyDateTest, TimeTextNamesTheUserDay)
{
    // From 14:00, 01:00 the next night is still Today. Dates up to six days ahead take the weekday
    // name, and a week ahead, the 18th, takes the month and day.
    const TimeTextCase cases[] = {
        {"2026-03-11 14:00", "2026-03-11 18:00", "Today, 06:00 PM", "Today, 18:00"},
        {"2026-03-11 14:00", "2026-03-12 01:00", "Today, 01:00 AM", "Today, 01:00"}, // the day ends at 03:00
        {"2026-03-11 14:00", "2026-03-12 08:00", "Tomorrow, 08:00 AM", "Tomorrow, 08:00"},
        {"2026-03-11 14:00", "2026-03-13 08:00", "Friday, 08:00 AM", "Friday, 08:00"},
        {"2026-03-11 14:00", "2026-03-17 22:00", "Tuesday, 10:00 PM", "Tuesday, 22:00"},
        {"2026-03-11 14:00", "2026-03-18 08:00", "Mar 18, 08:00 AM", "Mar 18, 08:00"},
        {"2026-03-11 07:00", "2026-03-11 07:15", "Today, 07:15 AM",
         "Today, 07:15"}, // awake before the day start
        {"2026-03-11 07:00", "2026-03-12 08:00", "Tomorrow, 08:00 AM", "Tomorrow, 08:00"},
        {"2026-03-28 14:00", "2026-03-29 08:00", "Tomorrow, 08:00 AM", "Tomorrow, 08:00"},
    };
    // Each zone is tried with a 12-hour and a 24-hour locale; the expected column follows the
    // en_US prefix.
    for (const char *zone : {"Europe/Berlin", "America/New_York", "Asia/Kolkata", "Pacific/Auckland"}) {
        for (const char *locale : {"en_US.UTF-8", "en_GB.UTF-8"}) {
            DayFixture day(zone, locale, "2026-03-11 14:00");
            const bool twelve = QByteArray(locale).startsWith("en_US");
            for (const TimeTextCase &c : cases) {
                day.setNow(c.now);
                EXPECT_EQ(day.time().timeStringForDate(day.at(c.date)),
                          QString::fromUtf8(twelve ? c.twelveHour : c.twentyFourHour))
                    << zone << ' ' << locale << ' ' << c.now << " -> " << c.date;
            }
        }
    }
}

TEST(CLRFriendlyDateTest, TwentyFourHourFormFollowsTheLocale)
{
    const std::pair<const char *, bool> cases[] = {{"en_US.UTF-8", false},
                                                   {"en_GB.UTF-8", true},
                                                   {"de_DE.UTF-8", true},
                                                   {"ko_KR.UTF-8", false},
                                                   {"ja_JP.UTF-8", true}};
    for (const auto &[locale, twentyFour] : cases) {
        DayFixture day("UTC", locale, "2026-03-11 14:00");
        EXPECT_EQ(day.time().is24H(), twentyFour) << locale;
    }
}

TEST(CLRFriendlyDateTest, WeekendTitleSaysNextWhenTheWeekComesFirst)
{
    struct Case
    {
        const char *now;
        const char *title;
    };
    // Saturday 07:00, before the 08:00 day start, still reads Weekend as Wednesday does, while
    // Saturday 09:00 and Sunday read Next Weekend.
    const Case cases[] = {{"2026-03-15 14:00", "Next Weekend"}, // Sunday
                          {"2026-03-11 14:00", "Weekend"},      // Wednesday
                          {"2026-03-14 07:00", "Weekend"},      // Saturday before the day start
                          {"2026-03-14 09:00", "Next Weekend"}};
    for (const char *locale : {"en_US.UTF-8", "de_DE.UTF-8"}) {
        DayFixture day("Europe/Berlin", locale, "2026-03-11 14:00");
        for (const Case &c : cases) {
            day.setNow(c.now);
            EXPECT_EQ(day.time().stringForSnooze(10), QLatin1String(c.title)) << locale << ' ' << c.now;
            // stringForSnoozeNew gives plain Weekend whatever the current day.
            EXPECT_EQ(day.time().stringForSnoozeNew(10), QStringLiteral("Weekend"));
        }
    }
}

TEST(CLRFriendlyDateTest, TitlesAndImagesOfEveryType)
{
    DayFixture day("UTC", "en_US.UTF-8", "2026-03-11 20:00");
    // Indexed by snooze type, from 0 to 14.
    const char *const titles[] = {"",
                                  "Do now",
                                  "Very soon",
                                  "In one hour",
                                  "Later Today",
                                  "Afternoon",
                                  "Evening",
                                  "Tomorrow",
                                  "Later this weekend",
                                  "Later this week",
                                  "Weekend",
                                  "Next Week",
                                  "Next Month",
                                  "Someday",
                                  ""};
    const char *const images[] = {"",
                                  "snooze-now",
                                  "snooze-15m",
                                  "snooze-1h",
                                  "snooze-later",
                                  "snooze-afternoon",
                                  "snooze-evening",
                                  "snooze-tomorrow",
                                  "snooze-weekend",
                                  "snooze-next-week",
                                  "snooze-weekend",
                                  "snooze-next-week",
                                  "snooze-month",
                                  "snooze-someday",
                                  ""};
    // Types 0 and 14 have neither a title nor an image. Types 8 and 10 share snooze-weekend, as
    // types 9 and 11 share snooze-next-week.
    for (unsigned type = 0; type <= 14; ++type) {
        EXPECT_EQ(day.time().stringForSnooze(type), QLatin1String(titles[type])) << type;
        // The image is looked up from the title that stringForSnoozeNew returns, not from the
        // type.
        EXPECT_EQ(day.time().imageStringForSnoozeString(day.time().stringForSnoozeNew(type)),
                  QLatin1String(images[type]))
            << type;
    }
    // Titles outside the type list also map to images; Done Today has none.
    const std::pair<const char *, const char *> others[] = {
        {"This Afternoon", "snooze-afternoon"}, {"Tomorrow Evening", "snooze-evening"},
        {"Next Weekend", "snooze-weekend"},     {"Later this month", "snooze-month"},
        {"Later this year", "snooze-someday"},  {"Done Today", ""},
    };
    for (const auto &[title, image] : others)
        EXPECT_EQ(day.time().imageStringForSnoozeString(QLatin1String(title)), QLatin1String(image))
            << title;
}

// A stand-in for a loaded translation: every lookup goes through it.
class GermanTitles : public QTranslator
{
public:
    // Answers four source texts and returns a null string for any other, which leaves that text
    // untranslated.
    QString translate(const char *, const char *source, const char *, int) const override
    {
        const QByteArray s(source);
        if (s == "Afternoon")
            return QStringLiteral("Nachmittag");
        if (s == "This Afternoon")
            return QStringLiteral("Heute Nachmittag");
        if (s == "Tomorrow")
            return QStringLiteral("Morgen");
        if (s == "Done Today")
            return QStringLiteral("Heute erledigt");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

TEST(CLRFriendlyDateTest, TextsComeFromTheTranslations)
{
    DayFixture day("Europe/Berlin", "de_DE.UTF-8", "2026-03-11 14:00");
    GermanTitles german;
    // Every check below is an EXPECT, so a failure does not skip the removeTranslator call at the
    // end and leave the translator installed for later tests.
    QCoreApplication::installTranslator(&german);
    EXPECT_EQ(day.time().doDate(day.at("2026-03-11 18:00")), QStringLiteral("Nachmittag"));
    EXPECT_EQ(day.time().doneDate(day.at("2026-03-11 10:00")), QStringLiteral("Heute erledigt"));
    EXPECT_EQ(day.time().timeStringForDate(day.at("2026-03-12 08:00")),
              QStringLiteral("Morgen, 08:00"));
    // Image lookup matches the translated title: Heute Nachmittag maps to snooze-afternoon, while
    // the English Afternoon gets no image with this translator installed.
    EXPECT_EQ(day.time().imageStringForSnoozeString(QStringLiteral("Heute Nachmittag")),
              QStringLiteral("snooze-afternoon"));
    EXPECT_EQ(day.time().imageStringForSnoozeString(QStringLiteral("Afternoon")), QString());
    QCoreApplication::removeTranslator(&german);
}

} // namespace
