/*
 * Turns iCalendar bytes into CLRVTodo values. read parses the text, collect walks VCALENDAR and
 * XROOT containers recursively, and each VTODO without RECURRENCE-ID gets its own ItemReader,
 * which fills one item from the standard properties and from the X- properties CLRICalFields
 * lists. Whatever no field holds is appended as iCalendar text to m_kept and stored in
 * ICalendarProperties, so the writer can put it back. A malformed or out-of-range value ends the
 * whole read with a CLRICalError. A value that could only be read in part adds a sentence to the
 * optional warning list instead.
 */
#include "ical/CLRVTodoReader.h"

#include "base/Clock.h"
#include "ical/CLRICalError.h"
#include "ical/CLRICalFields.h"
#include "ical/CLRICalHandle.h"
#include "ical/CLRICalIdentity.h"
#include "ical/CLRICalRecurrence.h"
#include "ical/CLRICalText.h"
#include "ical/CLRICalTimeZone.h"
#include "model/CLRTaskTitle.h"
#include "time/CLRIsoDate.h"
#include "time/CLROutsideDate.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace CLRVTodoReader {
namespace {

// The texts of this file, for the translators under the name CLRVTodoReader.
struct Texts
{
    // Provides Texts::tr, so every message here is translated in the CLRVTodoReader context.
    Q_DECLARE_TR_FUNCTIONS(CLRVTodoReader)
};

QString nameOf(icalproperty *property)
{
    return QString::fromUtf8(icalproperty_get_property_name(property));
}

// The property's value as iCalendar text; CLRICalHandle::take turns the string from the _r call
// into a QString.
QString textOf(icalproperty *property)
{
    return CLRICalHandle::take(icalproperty_get_value_as_string_r(property));
}

// Finds an X- parameter by name, ignoring case, and returns its value from the first match, or
// null when the property has none.
const char *xParameter(icalproperty *property, const char *name)
{
    for (icalparameter *p = icalproperty_get_first_parameter(property, ICAL_X_PARAMETER); p;
         p = icalproperty_get_next_parameter(property, ICAL_X_PARAMETER)) {
        if (qstricmp(icalparameter_get_xname(p), name) == 0)
            return icalparameter_get_x(p);
    }
    return nullptr;
}

// One item being read: its fields, and the properties no field holds.
class ItemReader
{
public:
    ItemReader(icalcomponent *todo, icalcomponent *calendar, QStringList *warnings)
        : m_todo(todo), m_calendar(calendar), m_warnings(warnings)
    {
    }

    CLRVTodo read();

private:
    [[noreturn]] void fail(const QString &message) const;
    void warn(const QString &message) const;
    QDateTime date(icalproperty *property) const;
    QDateTime wallClockDate(icalproperty *property, const icaltimetype &time) const;
    void readNivraField(const CLRICalField &field, icalproperty *property);
    bool readXProperty(icalproperty *property);
    void readRecurrence();
    void keep(icalproperty *property);

    icalcomponent *m_todo;
    icalcomponent *m_calendar;
    QStringList *m_warnings;
    // The item being filled. fail and warn read its UID, so read sets the UID before anything
    // else.
    CLRVTodo m_item;
    // iCalendar text of every property and subcomponent that no field holds, in the order they are
    // met.
    QString m_kept;
    // The first RRULE; any later one is kept as text. It is interpreted only after all properties
    // are read, because the X- recurrence fields must be known first.
    icalproperty *m_rrule = nullptr;
    // Set when STATUS is COMPLETED; a missing COMPLETED date is filled in after the loop.
    bool m_statusCompleted = false;
    // DTSTAMP, the second fallback for that completion date.
    QDateTime m_stamp;
    // Null until an exact-title property is read, which tells "none" apart from an empty title.
    QString m_exactTitle;
};

// Puts the UID in front when one is known; an item without a UID reports the bare message.
void ItemReader::fail(const QString &message) const
{
    const QString uid = m_item.uniqueIdentifier();
    throw CLRICalError(uid.isEmpty() ? message : Texts::tr("Item %1: %2").arg(uid, message));
}

// Adds nothing when the caller passed no list.
void ItemReader::warn(const QString &message) const
{
    if (m_warnings)
        *m_warnings << Texts::tr("Item %1: %2").arg(m_item.uniqueIdentifier(), message);
}

// Appends the property as libical serializes it to m_kept; a badly named property ends the read
// rather than being kept.
void ItemReader::keep(icalproperty *property)
{
    // Written back as it came, it must read back: a name of letters, digits and hyphens.
    const QString name = nameOf(property);
    const bool wellFormed = !name.isEmpty() && std::all_of(name.begin(), name.end(), [](QChar c) {
        // ASCII letters and digits pass; any other character passes only if it is a hyphen, so a
        // non-ASCII letter fails.
        return c.isLetterOrNumber() && c.unicode() < 128 ? true : c == QLatin1Char('-');
    });
    if (!wellFormed)
        fail(Texts::tr("a line is malformed: %1").arg(name));
    m_kept += CLRICalHandle::take(icalproperty_as_ical_string_r(property));
}

// A date alone goes through CLROutsideDate with no clock, and UTC is taken as is. A floating time
// is read as local. A TZID is tried first through CLRICalTimeZone, then through the calendar's own
// VTIMEZONE, and read as local only when both fail.
QDateTime ItemReader::wallClockDate(icalproperty *property, const icaltimetype &time) const
{
    const QDate day(time.year, time.month, time.day);
    if (time.is_date)
        return CLROutsideDate::instant(day, std::nullopt);
    const QTime clock(time.hour, time.minute, time.second);
    // Impossible fields, such as a month of 13, give a null result, which date turns into a
    // failure.
    if (!day.isValid() || !clock.isValid())
        return {};
    if (icaltime_is_utc(time))
        return QDateTime(day, clock, Qt::UTC);
    icalparameter *tzidParameter = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER);
    const char *tzid = tzidParameter ? icalparameter_get_tzid(tzidParameter) : nullptr;
    if (!tzid)
        return CLROutsideDate::instant(day, clock); // floating: the user's wall clock
    if (const QTimeZone zone = CLRICalTimeZone::fromTzid(tzid); zone.isValid())
        return CLROutsideDate::instant(day, clock, zone);
    // A zone known only by the item's own VTIMEZONE.
    if (icaltimezone *own = m_calendar ? icalcomponent_get_timezone(m_calendar, tzid) : nullptr)
        return QDateTime::fromSecsSinceEpoch(icaltime_as_timet_with_zone(time, own), Qt::UTC);
    // The only case that warns: the time is still read, as the local wall clock.
    warn(Texts::tr("%1 names the time zone \"%2\", which is unknown; it was read as local time.")
             .arg(nameOf(property), QString::fromUtf8(tzid)));
    return CLROutsideDate::instant(day, clock);
}

// Takes DATE and DATE-TIME values directly and parses any other value from its text, then adds the
// milliseconds parameter. Example: 12:00:00Z with a parameter of 250 gives 12:00:00.250Z. A
// parameter of 1000, or one that is not a number, nulls the result, and a null or out-of-span
// result ends the read. The result is always UTC.
QDateTime ItemReader::date(icalproperty *property) const
{
    icalvalue *value = icalproperty_get_value(property);
    icaltimetype time = icaltime_null_time();
    switch (value ? icalvalue_isa(value) : ICAL_NO_VALUE) {
    case ICAL_DATE_VALUE:
        time = icalvalue_get_date(value);
        break;
    case ICAL_DATETIME_VALUE:
        time = icalvalue_get_datetime(value);
        break;
    default: // X- properties hold their date as text
        time = icaltime_from_string(textOf(property).toUtf8().constData());
        break;
    }
    // A null time skips conversion, so the check below rejects it.
    QDateTime result = icaltime_is_null_time(time) ? QDateTime() : wallClockDate(property, time);
    if (const char *ms = xParameter(property, CLRICalFields::milliseconds)) {
        bool ok = false;
        const int milliseconds = QByteArray(ms).toInt(&ok);
        result = ok && milliseconds >= 0 && milliseconds < 1000 ? result.addMSecs(milliseconds) : QDateTime();
    }
    if (!result.isValid() || !CLRIsoDate::isInSpan(result))
        fail(Texts::tr("%1 is not a date Nivra can hold.").arg(nameOf(property)));
    return result.toUTC();
}

// Stores one X- field according to its column's kind. Each rejected value breaks out of the switch
// to the failure at the end: empty text, a Boolean other than TRUE or FALSE in any case, or a
// number that is malformed or out of the field's range.
void ItemReader::readNivraField(const CLRICalField &field, icalproperty *property)
{
    QVariant &slot = m_item.value(field.key);
    const QString text = textOf(property).trimmed();
    switch (column(field.key).kind) {
    case CLRValueKind::Date:
        slot = date(property);
        return;
    case CLRValueKind::Text:
        if (text.isEmpty())
            break;
        slot = text;
        return;
    case CLRValueKind::Boolean:
        if (text.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0)
            slot = true;
        else if (text.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) == 0)
            slot = false;
        else
            break;
        return;
    case CLRValueKind::Integer:
    case CLRValueKind::Real: {
        bool ok = false;
        const double number = text.toDouble(&ok);
        // Integer columns accept only whole numbers: "3.0" gives 3 and "3.5" fails. Real columns
        // accept any finite value in range.
        const bool whole = column(field.key).kind == CLRValueKind::Real || std::trunc(number) == number;
        if (!ok || !std::isfinite(number) || !whole || number < field.minimum || number > field.maximum)
            break;
        slot = column(field.key).kind == CLRValueKind::Integer ? QVariant(static_cast<int>(number))
                                                               : QVariant(number);
        return;
    }
    default:
        break;
    }
    fail(Texts::tr("%1 has a value out of range: %2").arg(QLatin1String(field.property), text));
}

// Claims an X- property for a field, comparing the uppercased name. It returns false, so the
// caller keeps the line, for unknown names and for a sort order that is not a finite number.
bool ItemReader::readXProperty(icalproperty *property)
{
    const QByteArray name = QByteArray(icalproperty_get_x_name(property)).toUpper();
    for (const CLRICalField &field : CLRICalFields::nivraFields) {
        if (name == field.property) {
            readNivraField(field, property);
            return true;
        }
    }
    if (name == CLRICalFields::exactTitle) {
        // Percent-decoded bytes read as UTF-8, undoing the writer's encoding.
        m_exactTitle = QString::fromUtf8(QByteArray::fromPercentEncoding(textOf(property).toLatin1()));
        return true;
    }
    if (name == CLRICalFields::habitCopyOf) {
        m_item.habitIdentifier = textOf(property);
        return true;
    }
    if (name == CLRICalFields::appleSortOrder) {
        bool ok = false;
        const double order = textOf(property).trimmed().toDouble(&ok);
        if (ok && std::isfinite(order)) {
            m_item.sortOrder = order;
            return true;
        }
    }
    return false;
}

// Runs after every property is read, so the X- recurrence fields are already in m_item when the
// RRULE is compared with them.
void ItemReader::readRecurrence()
{
    const std::optional<CLRICalRecurrence> fromRule =
        m_rrule ? CLRICalRecurrence::fromRRule(icalproperty_get_rrule(m_rrule)) : std::nullopt;
    if (m_rrule && !fromRule) {
        keep(m_rrule); // a rule Nivra cannot hold travels on unchanged
        return;
    }
    if (!fromRule)
        return;
    // Nivra's own fields are exact; an RRULE that says otherwise was changed by another client.
    CLRICalRecurrence own{
        m_item.value(CLRTaskKey::RecurringType).toInt(), m_item.value(CLRTaskKey::RecurringTimes).toInt(),
        m_item.value(CLRTaskKey::RecurringEvery).toInt(), m_item.value(CLRTaskKey::RecurringDays).toInt()};
    // When Nivra's fields give a rule that agrees on type, interval and restricted days, they
    // stay, together with anything they hold beyond the RRULE. Any disagreement, or fields that
    // give no rule, lets the RRULE overwrite all four.
    const std::optional<icalrecurrencetype> ownRule = own.toRRule();
    if (ownRule && fromRule->type == own.type && fromRule->every == own.every &&
        fromRule->restrictedDays() == own.restrictedDays())
        return;
    m_item.value(CLRTaskKey::RecurringType) = fromRule->type;
    m_item.value(CLRTaskKey::RecurringTimes) = fromRule->times;
    m_item.value(CLRTaskKey::RecurringEvery) = fromRule->every;
    m_item.value(CLRTaskKey::RecurringDays) = fromRule->days;
}

// Reads the UID first so that every later message names the item, then walks the properties once.
// It then resolves what depends on several of them, in this order: recurrence, link checks, title,
// completion and DUE.
CLRVTodo ItemReader::read()
{
    if (icalproperty *uid = icalcomponent_get_first_property(m_todo, ICAL_UID_PROPERTY))
        m_item.value(CLRTaskKey::UniqueIdentifier) = QString::fromUtf8(icalproperty_get_uid(uid));
    if (m_item.uniqueIdentifier().isEmpty())
        fail(Texts::tr("A task (VTODO) has no UID."));
    // DUE waits until completion is known.
    icalproperty *due = nullptr;
    for (icalproperty *p = icalcomponent_get_first_property(m_todo, ICAL_ANY_PROPERTY); p;
         p = icalcomponent_get_next_property(m_todo, ICAL_ANY_PROPERTY)) {
        switch (icalproperty_isa(p)) {
        case ICAL_UID_PROPERTY:
            break;
        case ICAL_SUMMARY_PROPERTY:
            m_item.value(CLRTaskKey::Title) = QString::fromUtf8(icalproperty_get_summary(p));
            break;
        case ICAL_DUE_PROPERTY:
            due = p;
            break;
        case ICAL_COMPLETED_PROPERTY:
            m_item.value(CLRTaskKey::CompletedDate) = date(p);
            break;
        case ICAL_CREATED_PROPERTY:
            m_item.value(CLRTaskKey::CreatedDate) = date(p);
            break;
        case ICAL_LASTMODIFIED_PROPERTY:
            m_item.value(CLRTaskKey::ModifiedDate) = date(p);
            break;
        case ICAL_DTSTAMP_PROPERTY:
            m_stamp = date(p);
            break;
        case ICAL_STATUS_PROPERTY:
            if (icalproperty_get_status(p) == ICAL_STATUS_COMPLETED)
                m_statusCompleted = true;
            else if (icalproperty_get_status(p) != ICAL_STATUS_NEEDSACTION)
                keep(p); // in process, cancelled: what Nivra has no word for stays
            break;
        case ICAL_RELATEDTO_PROPERTY: {
            icalparameter *type = icalproperty_get_first_parameter(p, ICAL_RELTYPE_PARAMETER);
            // Without RELTYPE a relation is to the parent.
            if (m_item.parentIdentifier.isEmpty() &&
                (!type || icalparameter_get_reltype(type) == ICAL_RELTYPE_PARENT))
                m_item.parentIdentifier = QString::fromUtf8(icalproperty_get_relatedto(p));
            else
                keep(p);
            break;
        }
        case ICAL_RRULE_PROPERTY:
            if (m_rrule)
                keep(p);
            else
                m_rrule = p;
            break;
        // A line libical could not parse; the read ends here, since fail never returns.
        case ICAL_XLICERROR_PROPERTY:
            fail(Texts::tr("a line is malformed: %1").arg(textOf(p)));
        case ICAL_X_PROPERTY:
            if (!readXProperty(p))
                keep(p);
            break;
        default:
            keep(p);
            break;
        }
    }
    readRecurrence();
    // Links are written back as they are: they must be identities a task can keep.
    for (const QString &link : {m_item.parentIdentifier, m_item.habitIdentifier,
                                m_item.value(CLRTaskKey::SourceIdentifier).toString()}) {
        if (!link.isEmpty() && !CLRICalIdentity::isUsable(link))
            fail(Texts::tr("a related UID cannot be kept: %1").arg(link));
    }
    // Nivra's exact title, unless another client has changed the summary since.
    if (!m_exactTitle.isNull() && CLRICalText::summaryOf(m_exactTitle) == m_item.title())
        m_item.value(CLRTaskKey::Title) = m_exactTitle;
    // The base copy of a synced item reads through here as well, so a title
    // cleaned here is never taken for an edit made in the store.
    if (!m_item.value(CLRTaskKey::Title).isNull())
        m_item.value(CLRTaskKey::Title) = CLRTaskTitle::fromOutside(m_item.title());
    // STATUS:COMPLETED without a COMPLETED date takes LAST-MODIFIED, then DTSTAMP, then the
    // current time.
    if (m_statusCompleted && m_item.value(CLRTaskKey::CompletedDate).isNull()) {
        const QDateTime when = m_item.value(CLRTaskKey::ModifiedDate).toDateTime();
        m_item.value(CLRTaskKey::CompletedDate) = when.isValid()      ? when
                                                  : m_stamp.isValid() ? m_stamp
                                                                      : Clock::now();
    }
    if (due && m_item.isCompleted())
        keep(due); // a completed task is in Done, which holds no later date; the item keeps its DUE
    else if (due)
        m_item.value(CLRTaskKey::LaterDate) = date(due);
    // Subcomponents are never read as fields; each goes whole into the kept text.
    for (icalcomponent *c = icalcomponent_get_first_component(m_todo, ICAL_ANY_COMPONENT); c;
         c = icalcomponent_get_next_component(m_todo, ICAL_ANY_COMPONENT))
        m_kept += CLRICalHandle::take(icalcomponent_as_ical_string_r(c));
    if (!m_kept.isEmpty())
        m_item.value(CLRTaskKey::ICalendarProperties) = m_kept;
    return m_item;
}

// Recurses through containers. The calendar passed down is the item's enclosing VCALENDAR, so
// VTIMEZONE lookups search only that calendar, and a VTODO placed directly under XROOT gets none.
void collect(icalcomponent *component, icalcomponent *calendar, std::vector<CLRVTodo> &items,
             QStringList *warnings)
{
    switch (icalcomponent_isa(component)) {
    case ICAL_VTODO_COMPONENT:
        if (!icalcomponent_get_first_property(component, ICAL_RECURRENCEID_PROPERTY))
            items.push_back(ItemReader(component, calendar, warnings).read());
        break;
    case ICAL_VCALENDAR_COMPONENT:
    case ICAL_XROOT_COMPONENT:
        for (icalcomponent *c = icalcomponent_get_first_component(component, ICAL_ANY_COMPONENT); c;
             c = icalcomponent_get_next_component(component, ICAL_ANY_COMPONENT))
            collect(c, icalcomponent_isa(component) == ICAL_VCALENDAR_COMPONENT ? component : nullptr, items,
                    warnings);
        break;
    default:
        break;
    }
}

} // namespace

// A bare VTODO is accepted as root too; it has no calendar, so its TZIDs resolve only through
// CLRICalTimeZone.
std::vector<CLRVTodo> read(const QByteArray &ics, QStringList *warnings)
{
    CLRICalHandle::quietErrors();
    const CLRICalComponent root = CLRICalHandle::parse(ics);
    const icalcomponent_kind kind = root ? icalcomponent_isa(root.get()) : ICAL_NO_COMPONENT;
    if (kind != ICAL_VCALENDAR_COMPONENT && kind != ICAL_XROOT_COMPONENT && kind != ICAL_VTODO_COMPONENT)
        throw CLRICalError(Texts::tr("This is not iCalendar data."));
    // Invalid UTF-8 does not stop the read; it only adds a warning.
    if (warnings && !ics.isValidUtf8())
        *warnings << Texts::tr("The text is not valid UTF-8: its invalid bytes were read as U+FFFD.");
    std::vector<CLRVTodo> items;
    collect(root.get(), kind == ICAL_VCALENDAR_COMPONENT ? root.get() : nullptr, items, warnings);
    return items;
}

} // namespace CLRVTodoReader
