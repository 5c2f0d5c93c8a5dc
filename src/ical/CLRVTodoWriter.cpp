/*
 * Serializes one CLRVTodo as a VCALENDAR holding a single VTODO, built as a libical tree and
 * printed at the end. write adds the standard properties first, then an RRULE, then the X- fields.
 * The kept text from ICalendarProperties comes last, and its properties are skipped wherever the
 * item already carries one of that kind. DUE goes in the user's zone, with a VTIMEZONE, when that
 * zone's wall clock names the instant alone, and otherwise in UTC; every other date goes in UTC.
 * Milliseconds travel in an X- parameter, since iCalendar times stop at seconds.
 */
#include "ical/CLRVTodoWriter.h"

#include "base/Clock.h"
#include "ical/CLRICalFields.h"
#include "ical/CLRICalHandle.h"
#include "ical/CLRICalRecurrence.h"
#include "ical/CLRICalText.h"
#include "ical/CLRICalTimeZone.h"
#include "time/CLRIsoDate.h"
#include "time/CLRLocalTime.h"

#include <QLocale>

#include <vector>

namespace CLRVTodoWriter {
namespace {

// A date-time value as text: libical's own date arithmetic stops at the year 3000.
QByteArray dateTimeText(const QDateTime &wallClock, bool utc)
{
    // A wall clock of 09:05:07 ends in T090507, or T090507Z in UTC; milliseconds are dropped here
    // and written by addMilliseconds.
    return wallClock.toString(QStringLiteral("yyyyMMdd'T'HHmmss")).toLatin1() + (utc ? "Z" : "");
}

// Always a DATE-TIME value. Whether it ends in Z decides whether readers take it as UTC or
// floating, unless the caller adds a TZID.
icalproperty *dateProperty(icalproperty_kind kind, const QDateTime &wallClock, bool utc)
{
    icalproperty *property = icalproperty_new(kind);
    icalproperty_set_value(
        property, icalvalue_new_from_string(ICAL_DATETIME_VALUE, dateTimeText(wallClock, utc).constData()));
    return property;
}

// Added only for a nonzero millisecond part, so whole-second dates print as plain iCalendar; the
// reader adds the value back.
void addMilliseconds(icalproperty *property, const QDateTime &date)
{
    if (const int ms = date.time().msec(); ms != 0) {
        icalparameter *parameter = icalparameter_new_x(QByteArray::number(ms).constData());
        icalparameter_set_xname(parameter, CLRICalFields::milliseconds);
        icalproperty_add_parameter(property, parameter);
    }
}

// Clamps to the span CLRIsoDate allows, which the reader checks on the way back, then converts to
// UTC.
QDateTime clamped(const QVariant &date)
{
    return CLRIsoDate::clampedToSpan(date.toDateTime()).toUTC();
}

icalproperty *utcProperty(icalproperty_kind kind, const QVariant &date)
{
    const QDateTime utc = clamped(date);
    icalproperty *property = dateProperty(kind, utc, true);
    addMilliseconds(property, utc);
    return property;
}

// An X- property holding text; every name passed here comes from CLRICalFields.
icalproperty *xProperty(const char *name, const QString &value)
{
    icalproperty *property = icalproperty_new_x(value.toUtf8().constData());
    icalproperty_set_x_name(property, name);
    return property;
}

QString numberText(const QVariant &value, CLRValueKind kind)
{
    if (kind == CLRValueKind::Integer)
        return QString::number(value.toInt());
    return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
}

// Whether the zone shows another instant with the same wall clock (the hour
// the fall change repeats).
bool isRepeated(const QDateTime &instant, const QTimeZone &zone)
{
    // The local wall clock in milliseconds, from the offset at the instant itself.
    const qint64 wall = instant.toMSecsSinceEpoch() + zone.offsetFromUtc(instant) * 1000LL;
    // A day before and a day after give the zone's other offset; under it, find the instant
    // showing the same wall clock. Example: a zone goes from +2 h to +1 h at 01:00 UTC. 00:30 UTC
    // shows 02:30. Under +1 h, 02:30 is 01:30 UTC, where the offset is indeed +1 h, so that wall
    // clock is repeated.
    for (const QDateTime &near : {instant.addDays(-1), instant.addDays(1)}) {
        const int offset = zone.offsetFromUtc(near);
        const QDateTime other = QDateTime::fromMSecsSinceEpoch(wall - offset * 1000LL, Qt::UTC);
        if (other != instant && zone.offsetFromUtc(other) == offset)
            return true;
    }
    return false;
}

// The zone's name where the wall clock says the instant alone; a time of the
// hour that the fall change repeats goes in UTC, since readers differ in which
// of the two they take.
void addDue(icalcomponent *calendar, icalcomponent *todo, const QVariant &value)
{
    const QDateTime due = clamped(value);
    const QTimeZone zone = CLRLocalTime::zone();
    const QDateTime local = due.toTimeZone(zone);
    // Read back through the zone, the wall clock must give the same instant (far
    // years may lie beyond what the zone data covers).
    const bool named = zone.id() != "UTC" && QTimeZone::isTimeZoneIdAvailable(zone.id()) && local.isValid() &&
                       !isRepeated(due, zone) &&
                       CLRLocalTime::compose(local.date(), local.time(), zone) == due;
    // Named: the local wall clock with a TZID. Otherwise: the instant itself, ending in Z.
    icalproperty *property = dateProperty(ICAL_DUE_PROPERTY, named ? local : due, !named);
    if (named) {
        icalproperty_add_parameter(property, icalparameter_new_tzid(zone.id().constData()));
        // The zone's VTIMEZONE, built for this instant, goes into the calendar; write adds the
        // VTODO only afterwards, so the zone comes before it.
        const QByteArray text = CLRICalTimeZone::vtimezone(zone, due);
        icalcomponent_add_component(calendar, icalcomponent_new_from_string(text.constData()));
    }
    // Milliseconds come from the UTC instant, which has the same millisecond part in either form.
    addMilliseconds(property, due);
    icalcomponent_add_property(todo, property);
}

// Recognizes every X- property that write emits from the item itself; kept copies of these would
// be stale, so addKept drops them.
bool isWrittenByNivra(icalproperty *property)
{
    if (icalproperty_isa(property) != ICAL_X_PROPERTY)
        return false;
    const QByteArray name = QByteArray(icalproperty_get_x_name(property)).toUpper();
    for (const CLRICalField &field : CLRICalFields::nivraFields) {
        if (name == field.property)
            return true;
    }
    return name == CLRICalFields::habitCopyOf || name == CLRICalFields::appleSortOrder ||
           name == CLRICalFields::exactTitle;
}

// The kept properties and components, back into the item; those of a kind
// this writer wrote itself give way to the task's current fields.
void addKept(icalcomponent *todo, const QString &kept)
{
    if (kept.isEmpty())
        return;
    // Wrapped in a VTODO so the same parser accepts the loose lines; kept text that does not parse
    // is dropped whole.
    const QByteArray text = "BEGIN:VTODO\r\n" + kept.toUtf8() + "END:VTODO\r\n";
    const CLRICalComponent source = CLRICalHandle::parse(text);
    if (!source)
        return;
    // Pointers are gathered first, because moving a property out of the component while walking it
    // would disturb libical's iteration.
    std::vector<icalproperty *> properties;
    for (icalproperty *p = icalcomponent_get_first_property(source.get(), ICAL_ANY_PROPERTY); p;
         p = icalcomponent_get_next_property(source.get(), ICAL_ANY_PROPERTY))
        properties.push_back(p);
    for (icalproperty *p : properties) {
        const icalproperty_kind kind = icalproperty_isa(p);
        // A kept standard property gives way when the item already has one of the same kind.
        // RELATED-TO and unknown X- properties may repeat, so they are always added.
        const bool written =
            isWrittenByNivra(p) || (kind != ICAL_X_PROPERTY && kind != ICAL_RELATEDTO_PROPERTY &&
                                    icalcomponent_get_first_property(todo, kind));
        if (written)
            continue;
        // Detached from the parsed copy before it is added, so the property belongs to one
        // component only.
        icalcomponent_remove_property(source.get(), p);
        icalcomponent_add_property(todo, p);
    }
    std::vector<icalcomponent *> components;
    for (icalcomponent *c = icalcomponent_get_first_component(source.get(), ICAL_ANY_COMPONENT); c;
         c = icalcomponent_get_next_component(source.get(), ICAL_ANY_COMPONENT))
        components.push_back(c);
    // Every kept subcomponent goes back unchanged, in its order.
    for (icalcomponent *c : components) {
        icalcomponent_remove_component(source.get(), c);
        icalcomponent_add_component(todo, c);
    }
}

// Whether the kept text holds a STATUS, which the reader keeps only when it is neither COMPLETED
// nor NEEDS-ACTION. The name is matched in any case, before a colon or a parameter.
bool keptHasStatus(const QString &kept)
{
    for (const QString &line : kept.split(QLatin1String("\r\n"))) {
        if (line.startsWith(QLatin1String("STATUS:"), Qt::CaseInsensitive) ||
            line.startsWith(QLatin1String("STATUS;"), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// A type of zero or below means no habit. A habit that no RRULE can express gets none, and its X-
// fields still carry it.
void addHabit(icalcomponent *todo, const CLRVTodo &item)
{
    const CLRICalRecurrence rule{
        item.value(CLRTaskKey::RecurringType).toInt(), item.value(CLRTaskKey::RecurringTimes).toInt(),
        item.value(CLRTaskKey::RecurringEvery).toInt(), item.value(CLRTaskKey::RecurringDays).toInt()};
    if (rule.type <= 0)
        return;
    if (const std::optional<icalrecurrencetype> rrule = rule.toRRule())
        icalcomponent_add_property(todo, icalproperty_new_rrule(*rrule));
}

} // namespace

QByteArray write(const CLRVTodo &item)
{
    CLRICalHandle::quietErrors();
    const CLRICalComponent calendar(icalcomponent_new_vcalendar());
    icalcomponent_add_property(calendar.get(),
                               icalproperty_new_prodid("-//Nivra//Nivra " NIVRA_VERSION "//EN"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent *todo = icalcomponent_new_vtodo();

    icalcomponent_add_property(todo, icalproperty_new_uid(item.uniqueIdentifier().toUtf8().constData()));
    const QVariant created = item.value(CLRTaskKey::CreatedDate);
    const QVariant modified = item.value(CLRTaskKey::ModifiedDate);
    // The moment the item was last changed, so the same task always gives the same text.
    const QVariant stamp = !modified.isNull()  ? modified
                           : !created.isNull() ? created
                                               : QVariant(Clock::now());
    icalcomponent_add_property(todo, utcProperty(ICAL_DTSTAMP_PROPERTY, stamp));
    if (!created.isNull())
        icalcomponent_add_property(todo, utcProperty(ICAL_CREATED_PROPERTY, created));
    if (!modified.isNull())
        icalcomponent_add_property(todo, utcProperty(ICAL_LASTMODIFIED_PROPERTY, modified));
    if (!item.value(CLRTaskKey::Title).isNull()) {
        const QString title = item.title();
        icalcomponent_add_property(
            todo, icalproperty_new_summary(CLRICalText::withoutControls(title).toUtf8().constData()));
        // A title that SUMMARY cannot carry exactly also goes, percent-encoded, into the
        // exact-title field; the reader prefers it only while SUMMARY still matches it.
        if (CLRICalText::summaryOf(title) != title)
            icalcomponent_add_property(todo,
                                       xProperty(CLRICalFields::exactTitle,
                                                 QString::fromLatin1(title.toUtf8().toPercentEncoding())));
    }
    if (!item.value(CLRTaskKey::LaterDate).isNull())
        addDue(calendar.get(), todo, item.value(CLRTaskKey::LaterDate));
    const QString kept = item.value(CLRTaskKey::ICalendarProperties).toString();
    // Only a completed item gets COMPLETED. Otherwise NEEDS-ACTION is written unless a kept STATUS
    // will come back through addKept, which would drop that STATUS as a second one if NEEDS-ACTION
    // were already there.
    if (item.isCompleted()) {
        icalcomponent_add_property(todo, icalproperty_new_status(ICAL_STATUS_COMPLETED));
        icalcomponent_add_property(
            todo, utcProperty(ICAL_COMPLETED_PROPERTY, item.value(CLRTaskKey::CompletedDate)));
    } else if (!keptHasStatus(kept)) {
        icalcomponent_add_property(todo, icalproperty_new_status(ICAL_STATUS_NEEDSACTION));
    }
    if (!item.parentIdentifier.isEmpty()) {
        icalproperty *related = icalproperty_new_relatedto(item.parentIdentifier.toUtf8().constData());
        icalproperty_add_parameter(related, icalparameter_new_reltype(ICAL_RELTYPE_PARENT));
        icalcomponent_add_property(todo, related);
    }
    addHabit(todo, item);
    for (const CLRICalField &field : CLRICalFields::nivraFields) {
        const QVariant value = item.value(field.key);
        const CLRValueKind kind = column(field.key).kind;
        // Null fields are left out, and so is a VisibleOrder above the field's maximum, which the
        // reader would reject as out of range.
        if (value.isNull() || (field.key == CLRTaskKey::VisibleOrder && value.toInt() > field.maximum))
            continue;
        if (kind == CLRValueKind::Date) {
            const QDateTime utc = clamped(value);
            icalproperty *property = xProperty(field.property, QString::fromLatin1(dateTimeText(utc, true)));
            addMilliseconds(property, utc);
            icalcomponent_add_property(todo, property);
        } else if (kind == CLRValueKind::Text) {
            icalcomponent_add_property(todo, xProperty(field.property, value.toString()));
        } else if (kind == CLRValueKind::Boolean) {
            icalcomponent_add_property(
                todo,
                xProperty(field.property, value.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE")));
        } else {
            icalcomponent_add_property(todo, xProperty(field.property, numberText(value, kind)));
        }
        if (field.key == CLRTaskKey::VisibleOrder)
            icalcomponent_add_property(todo,
                                       xProperty(CLRICalFields::appleSortOrder, numberText(value, kind)));
    }
    // Without a position of its own, the item passes on the order another client gave it, so that
    // order survives a round trip.
    if (item.value(CLRTaskKey::VisibleOrder).isNull() && item.sortOrder)
        icalcomponent_add_property(
            todo, xProperty(CLRICalFields::appleSortOrder,
                            QString::number(*item.sortOrder, 'g', QLocale::FloatingPointShortest)));
    if (!item.habitIdentifier.isEmpty())
        icalcomponent_add_property(todo, xProperty(CLRICalFields::habitCopyOf, item.habitIdentifier));
    // Last, so that the checks in addKept see every property written above.
    addKept(todo, kept);
    icalcomponent_add_component(calendar.get(), todo);
    // The whole tree, VTIMEZONE included, is printed once and returned as UTF-8 bytes.
    return CLRICalHandle::take(icalcomponent_as_ical_string_r(calendar.get())).toUtf8();
}

} // namespace CLRVTodoWriter
