#include "model/CLRTaskDump.h"

#include "model/CLRJsonFlatObject.h"
#include "model/CLRJsonOutline.h"
#include "model/CLRJsonWriter.h"
#include "model/CLRManagedObjectContext.h"
#include "model/CLRRecurringController.h"
#include "model/CLRTaskTitle.h"
#include "time/CLRIsoDate.h"
#include "time/CLRLocalTime.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace CLRTaskDump {
namespace {

constexpr int dumpVersion = 1;
// Longer than any identifier Nivra or a sync server hands out.
constexpr qsizetype maximumIdentifierLength = 255;
constexpr int allWeekdays = 127;

// The texts of this file, for the translators under the name CLRTaskDump.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(CLRTaskDump)
};

std::size_t slot(CLRTaskKey key)
{
    return static_cast<std::size_t>(key);
}

// The values a number field may hold.
struct Range
{
    double minimum;
    double maximum;
};

std::optional<Range> rangeOf(CLRTaskKey key)
{
    constexpr double unbounded = std::numeric_limits<double>::max();
    switch (key) {
    case CLRTaskKey::VisibleOrder:
        return Range{0, CLRTask::cutMarker - 1};
    case CLRTaskKey::SubtasksCount:
        return Range{0, std::numeric_limits<int>::max()};
    case CLRTaskKey::RecurringType:
        return Range{CLRRecurringNone, CLRRecurringYears};
    case CLRTaskKey::RecurringTimes:
    case CLRTaskKey::RecurringEvery:
        // 0 is the "not set" of old data; the rule reads it as 1.
        return Range{0, CLRRecurringController::maximumCount};
    case CLRTaskKey::RecurringDays:
        return Range{0, allWeekdays};
    case CLRTaskKey::CellHeight:
    case CLRTaskKey::FocusTime:
    case CLRTaskKey::RelaxTime:
        return Range{0, unbounded};
    case CLRTaskKey::FocusElapsed:
    case CLRTaskKey::RelaxElapsed:
        return Range{CLRTask::focusPhaseMarker, unbounded};
    default:
        return std::nullopt;
    }
}

// An identity as it can stand in a listing and on a command line: no spaces,
// no control characters, not empty, not endless.
bool isIdentifier(const QString &text)
{
    if (text.isEmpty() || text.size() > maximumIdentifierLength)
        return false;
    return std::none_of(text.begin(), text.end(),
                        [](QChar c) { return c.isSpace() || c.category() == QChar::Other_Control; });
}

// Each task's row and identity, to write references as identities.
using IdentityOfRow = QHash<qint64, QString>;

QJsonValue toJson(const CLRTaskColumn &c, const QVariant &value, const IdentityOfRow &identities,
                  const QTimeZone &zone)
{
    switch (c.kind) {
    case CLRValueKind::Text:
        return value.toString();
    case CLRValueKind::Date:
        return CLRIsoDate::toText(CLRIsoDate::clampedToSpan(value.toDateTime()), zone, true);
    case CLRValueKind::Integer:
    case CLRValueKind::Real: {
        double number = value.toDouble();
        if (const std::optional<Range> range = rangeOf(c.key))
            number = std::clamp(number, range->minimum, range->maximum);
        return c.kind == CLRValueKind::Integer ? QJsonValue(static_cast<qint64>(number)) : QJsonValue(number);
    }
    case CLRValueKind::Boolean:
        return value.toBool();
    case CLRValueKind::TaskReference: {
        const auto other = identities.constFind(value.toLongLong());
        return other != identities.constEnd() ? QJsonValue(*other) : QJsonValue();
    }
    }
    return {};
}

[[noreturn]] void fail(qsizetype index, const QString &message)
{
    throw Refusal(Texts::tr("Task %1 of the dump: %2").arg(index + 1).arg(message));
}

void checkRange(const CLRTaskColumn &c, double number, qsizetype index)
{
    const std::optional<Range> range = rangeOf(c.key);
    if (!range || (number >= range->minimum && number <= range->maximum))
        return;
    const QString field = QLatin1String(c.name);
    if (range->maximum == std::numeric_limits<double>::max())
        fail(index, Texts::tr("\"%1\" must be %2 or more.").arg(field).arg(range->minimum));
    fail(index, Texts::tr("\"%1\" must be from %2 to %3.")
                    .arg(field)
                    .arg(range->minimum)
                    .arg(range->maximum, 0, 'f', 0));
}

QDateTime dateFromJson(const CLRTaskColumn &c, const CLRJsonScalar &json, qsizetype index)
{
    const QLatin1String field(c.name);
    const QDateTime date =
        json.type == CLRJsonScalar::Type::String ? CLRIsoDate::fromText(json.string) : QDateTime();
    if (!date.isValid())
        fail(index, Texts::tr("\"%1\" is not an ISO 8601 date.").arg(field));
    // Without its offset the same text means another instant in every time zone.
    if (date.timeSpec() == Qt::LocalTime)
        fail(index, Texts::tr("\"%1\" has no UTC offset (such as 2026-03-10T18:00:00+01:00).").arg(field));
    if (!CLRIsoDate::isInSpan(date))
        fail(index, Texts::tr("\"%1\" lies outside %2.").arg(field, CLRIsoDate::spanText()));
    return date.toUTC();
}

QVariant fromJson(const CLRTaskColumn &c, const CLRJsonScalar &json, qsizetype index)
{
    using Type = CLRJsonScalar::Type;
    const QLatin1String field(c.name);
    switch (c.kind) {
    case CLRValueKind::Text:
    case CLRValueKind::TaskReference:
        if (json.type != Type::String)
            break;
        // Titles and the kept iCalendar lines are free text, but no NUL: nothing a
        // person writes holds one, and C strings (libical's) would end there.
        // Every other text names something.
        if (c.key == CLRTaskKey::Title || c.key == CLRTaskKey::ICalendarProperties) {
            if (json.string.contains(QChar::Null))
                fail(index, Texts::tr("\"%1\" holds a NUL character.").arg(field));
            return c.key == CLRTaskKey::Title ? CLRTaskTitle::fromOutside(json.string) : json.string;
        }
        if (!isIdentifier(json.string))
            fail(index,
                 Texts::tr(
                     "\"%1\" is not an identifier (1 to %2 characters, no spaces or control characters).")
                     .arg(field)
                     .arg(maximumIdentifierLength));
        return json.string;
    case CLRValueKind::Date:
        return dateFromJson(c, json, index);
    case CLRValueKind::Integer: {
        const double number = json.number;
        if (json.type != Type::Number || std::trunc(number) != number ||
            number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
            fail(index, Texts::tr("\"%1\" is not a whole number.").arg(field));
        checkRange(c, number, index);
        return static_cast<int>(number);
    }
    case CLRValueKind::Real:
        if (json.type != Type::Number || !std::isfinite(json.number))
            break;
        checkRange(c, json.number, index);
        return json.number;
    case CLRValueKind::Boolean:
        if (json.type == Type::Bool)
            return json.boolean;
        break;
    }
    fail(index, Texts::tr("\"%1\" has the wrong type.").arg(field));
}

const CLRTaskColumn *columnNamed(const QByteArray &name)
{
    static const QHash<QByteArray, const CLRTaskColumn *> byName = [] {
        QHash<QByteArray, const CLRTaskColumn *> columns;
        for (const CLRTaskColumn &c : CLRTaskColumns)
            columns.insert(QByteArray(c.name), &c);
        return columns;
    }();
    return byName.value(name);
}

QString text(const Task &task, CLRTaskKey key)
{
    return task.value(key).toString();
}

// The identities of the dump and of the store, for checking and restoring
// without a look-up per task.
struct Identities
{
    QHash<QString, qsizetype> inDump;
    QHash<QString, QString> storedByFoldedCase;
    QHash<QString, qint64> storedRows;
    // By parent row (0: the root): one more than the highest position a stored
    // child that the dump does not name holds; cut tasks do not count.
    QHash<qint64, int> afterStoredSiblings;

    bool isStored(const QString &identifier) const { return storedRows.contains(identifier); }
};

Identities identitiesOf(const Dump &dump, CLRManagedObjectContext *context)
{
    Identities ids;
    ids.inDump.reserve(static_cast<qsizetype>(dump.tasks.size()));
    for (std::size_t i = 0; i < dump.tasks.size(); ++i)
        ids.inDump.insert(text(dump.tasks[i], CLRTaskKey::UniqueIdentifier), static_cast<qsizetype>(i));
    if (context) {
        const std::vector<CLRTaskKey> keys = {CLRTaskKey::UniqueIdentifier, CLRTaskKey::Parent,
                                              CLRTaskKey::VisibleOrder};
        context->forEachRecord({}, keys, [&ids](const CLRTaskRecord &stored) {
            const QString identifier = stored.uniqueIdentifier();
            ids.storedByFoldedCase.insert(identifier.toCaseFolded(), identifier);
            ids.storedRows.insert(identifier, stored.objectID());
            const QVariant position = stored.value(CLRTaskKey::VisibleOrder);
            if (!ids.inDump.contains(identifier) && !position.isNull() &&
                position.toInt() < CLRTask::cutMarker) {
                int &after = ids.afterStoredSiblings[stored.parentID().value_or(0)];
                after = std::max(after, position.toInt() + 1);
            }
        });
    }
    return ids;
}

void checkIdentities(const Dump &dump, const Identities &ids)
{
    for (std::size_t i = 0; i < dump.tasks.size(); ++i) {
        const qsizetype index = static_cast<qsizetype>(i);
        const QString identifier = text(dump.tasks[i], CLRTaskKey::UniqueIdentifier);
        const QString stored = ids.storedByFoldedCase.isEmpty()
                                   ? QString()
                                   : ids.storedByFoldedCase.value(identifier.toCaseFolded());
        if (!stored.isEmpty() && stored != identifier)
            fail(index, Texts::tr("\"%1\" differs only in case from the task \"%2\" of the store.")
                            .arg(identifier, stored));
        for (CLRTaskKey key : {CLRTaskKey::Parent, CLRTaskKey::RecurringParent}) {
            const QString other = text(dump.tasks[i], key);
            if (!other.isEmpty() && !ids.inDump.contains(other) && !ids.isStored(other))
                fail(index,
                     Texts::tr("\"%1\" names no task: %2.").arg(QLatin1String(column(key).name), other));
        }
    }
}

// No task may end up among its own ancestors. Each task is walked up from at
// most once: a walk stops at a task already known to reach the root, so a long
// chain costs its length, not its length squared.
void checkParents(const Dump &dump, const Identities &ids, CLRManagedObjectContext *context)
{
    // A task on a walk up: its place in the dump, or one only the store holds,
    // by identity; neither for the root.
    struct Up
    {
        qsizetype at = -1;
        QString stored;
        bool isRoot() const { return at < 0 && stored.isEmpty(); }
    };
    const auto named = [&ids](const QString &identifier) -> Up {
        if (identifier.isEmpty())
            return {};
        const qsizetype at = ids.inDump.value(identifier, -1);
        return at >= 0 ? Up{at, {}} : Up{-1, identifier};
    };
    const auto parentOf = [&](const Up &task) -> Up {
        if (task.at >= 0)
            return named(text(dump.tasks[static_cast<std::size_t>(task.at)], CLRTaskKey::Parent));
        const CLRTask *stored =
            context ? CLRTask::taskWithValue(CLRTaskKey::UniqueIdentifier, task.stored, context) : nullptr;
        const CLRTask *parent = stored ? stored->parent() : nullptr;
        return parent ? named(parent->uniqueIdentifier()) : Up{};
    };
    enum class Walk : unsigned char { Unseen, Ongoing, ReachesRoot };
    std::vector<Walk> walkedInDump(dump.tasks.size(), Walk::Unseen);
    QHash<QString, Walk> walkedInStore;
    const auto walked = [&](const Up &task) -> Walk & {
        return task.at >= 0 ? walkedInDump[static_cast<std::size_t>(task.at)] : walkedInStore[task.stored];
    };
    std::vector<Up> path;
    for (qsizetype i = 0; i < static_cast<qsizetype>(dump.tasks.size()); ++i) {
        path.clear();
        for (Up up{i, {}}; !up.isRoot(); up = parentOf(up)) {
            Walk &seen = walked(up);
            if (seen == Walk::ReachesRoot)
                break;
            if (seen == Walk::Ongoing) {
                // A loop; the store alone has none, so a task of the dump is on it.
                Up onLoop = up;
                while (onLoop.at < 0)
                    onLoop = parentOf(onLoop);
                fail(onLoop.at, Texts::tr("its parents lead back to itself."));
            }
            seen = Walk::Ongoing;
            path.push_back(up);
        }
        for (const Up &task : path)
            walked(task) = Walk::ReachesRoot;
    }
}

Identities checked(const Dump &dump, CLRManagedObjectContext *context)
{
    Identities ids = identitiesOf(dump, context);
    checkIdentities(dump, ids);
    checkParents(dump, ids, context);
    return ids;
}

// Each task's position among its siblings: after every stored sibling the dump
// does not name, in the dump's order among themselves (by position, then by
// identity as the lists order ties; a task without a position after those with
// one, in the order of the dump). A position the dump gives is kept where it is
// still free, and siblings the dump gives one position keep sharing it (the
// lists order them by identity), so a backup restored into an empty store comes
// back byte for byte. No restored task shares a position with a stored one.
std::vector<int> positionsOf(const Dump &dump, const Identities &ids)
{
    QHash<QString, std::vector<std::size_t>> byParent; // by parent identifier; empty for the root
    for (std::size_t i = 0; i < dump.tasks.size(); ++i)
        byParent[text(dump.tasks[i], CLRTaskKey::Parent)].push_back(i);
    const auto positionOf = [&dump](std::size_t i) -> std::optional<int> {
        const QVariant position = dump.tasks[i].value(CLRTaskKey::VisibleOrder);
        return position.isNull() ? std::nullopt : std::optional<int>(position.toInt());
    };
    std::vector<int> positions(dump.tasks.size());
    for (auto siblings = byParent.begin(); siblings != byParent.end(); ++siblings) {
        std::vector<std::size_t> &order = siblings.value();
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            const std::optional<int> left = positionOf(a);
            const std::optional<int> right = positionOf(b);
            if (!left || !right)
                return left.has_value() && !right.has_value();
            if (*left != *right)
                return *left < *right;
            return text(dump.tasks[a], CLRTaskKey::UniqueIdentifier) <
                   text(dump.tasks[b], CLRTaskKey::UniqueIdentifier);
        });
        const QString &parent = siblings.key();
        const qint64 parentRow = parent.isEmpty() ? 0 : ids.storedRows.value(parent, -1);
        int previous = ids.afterStoredSiblings.value(parentRow, 0) - 1;
        std::optional<int> previousOwn;
        for (const std::size_t i : order) {
            const std::optional<int> own = positionOf(i);
            if (!own || own != previousOwn)
                previous = own ? std::max(previous + 1, *own) : previous + 1;
            positions[i] = previous;
            previousOwn = own;
        }
    }
    return positions;
}

[[noreturn]] void refuseShape()
{
    throw Refusal(Texts::tr("The dump must be an object with \"version\": 1 and a \"tasks\" array."));
}

// An identity as its case folding sees it, without a folded copy of an ASCII
// one, the usual kind: a dump holds hundreds of thousands.
struct FoldedIdentity
{
    QString identity;

    bool isAscii() const
    {
        return std::all_of(identity.begin(), identity.end(), [](QChar c) { return c.unicode() < 0x80; });
    }
    bool operator==(const FoldedIdentity &other) const
    {
        if (isAscii() && other.isAscii())
            return identity.compare(other.identity, Qt::CaseInsensitive) == 0;
        return identity.toCaseFolded() == other.identity.toCaseFolded();
    }
};

size_t qHash(const FoldedIdentity &key, size_t seed)
{
    if (!key.isAscii())
        return qHash(key.identity.toCaseFolded(), seed);
    // ASCII folds to lower case: the hash of the folded text, made on the stack.
    QVarLengthArray<char16_t, 64> folded(key.identity.size());
    std::transform(key.identity.begin(), key.identity.end(), folded.begin(), [](QChar c) {
        const char16_t u = c.unicode();
        return u >= u'A' && u <= u'Z' ? static_cast<char16_t>(u - u'A' + u'a') : u;
    });
    return qHash(QStringView(folded.data(), folded.size()), seed);
}

// The tasks of a dump in the order read, each identity checked against the
// earlier ones.
class TaskReader
{
public:
    explicit TaskReader(std::size_t count)
    {
        m_dump.tasks.reserve(count);
        m_byFoldedCase.reserve(static_cast<qsizetype>(count));
    }

    void add(const QJsonValue &element)
    {
        if (!element.isObject())
            fail(static_cast<qsizetype>(m_dump.tasks.size()), Texts::tr("not an object."));
        add(CLRJsonFlatObject::of(element.toObject()));
    }

    void add(const CLRJsonMembers &members)
    {
        const qsizetype i = static_cast<qsizetype>(m_dump.tasks.size());
        Task task;
        task.fields.reserve(members.size());
        for (const auto &[name, value] : members) {
            const CLRTaskColumn *c = columnNamed(name);
            if (!c)
                fail(i, Texts::tr("unknown field \"%1\".").arg(QString::fromUtf8(name)));
            if (value.type != CLRJsonScalar::Type::Null)
                task.fields.emplace_back(c->key, fromJson(*c, value, i));
        }
        const QString identifier = text(task, CLRTaskKey::UniqueIdentifier);
        if (identifier.isEmpty())
            fail(i, Texts::tr("no \"uniqueIdentifier\"."));
        const FoldedIdentity folded{identifier};
        if (const auto earlier = m_byFoldedCase.constFind(folded); earlier != m_byFoldedCase.constEnd()) {
            const QString other =
                text(m_dump.tasks[static_cast<std::size_t>(*earlier)], CLRTaskKey::UniqueIdentifier);
            if (other == identifier)
                fail(i, Texts::tr("\"%1\" appears twice.").arg(identifier));
            fail(i, Texts::tr("\"%1\" differs only in case from \"%2\".").arg(identifier, other));
        }
        m_byFoldedCase.insert(folded, i);
        m_dump.tasks.push_back(std::move(task));
    }

    Dump take() { return std::move(m_dump); }

private:
    Dump m_dump;
    // Identities that differ only in case would make two tasks that one short id names.
    QHash<FoldedIdentity, qsizetype> m_byFoldedCase;
};

QJsonDocument parsed(QByteArrayView json)
{
    return QJsonDocument::fromJson(QByteArray::fromRawData(json.data(), json.size()));
}

// Task by task, never holding the whole document: a large dump parses faster
// and in a fraction of the memory. Nullopt for a text only a parser of the
// whole can judge (its faults included).
std::optional<Dump> readByElements(const QByteArray &json)
{
    const std::optional<CLRJsonOutline> outline = CLRJsonOutline::scan(json, "tasks");
    if (!outline)
        return std::nullopt;
    QJsonValue version;
    for (auto member = outline->members.begin(); member != outline->members.end(); ++member) {
        if (member.key() == "tasks")
            continue;
        const QJsonDocument value = QJsonDocument::fromJson('[' + member.value().toByteArray() + ']');
        if (value.isNull())
            return std::nullopt;
        if (member.key() == "version")
            version = value.array().at(0);
    }
    if (version != QJsonValue(dumpVersion))
        refuseShape();
    TaskReader reader(outline->elements.size());
    for (const QByteArrayView element : outline->elements) {
        if (const std::optional<CLRJsonMembers> members = CLRJsonFlatObject::read(element)) {
            reader.add(*members);
            continue;
        }
        const QJsonDocument task = element.startsWith('{') ? parsed(element) : QJsonDocument();
        if (!task.isObject())
            return std::nullopt;
        reader.add(task.object());
    }
    return reader.take();
}

// The text is let go once parsed.
Dump readWhole(QByteArray json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (document.isNull())
        throw Refusal(
            Texts::tr("The dump is not JSON: %1 (at byte %2).").arg(error.errorString()).arg(error.offset));
    json = QByteArray();
    const QJsonObject root = document.object();
    if (!document.isObject() || root.value(QLatin1String("version")) != QJsonValue(dumpVersion) ||
        !root.value(QLatin1String("tasks")).isArray())
        refuseShape();
    const QJsonArray tasks = root.value(QLatin1String("tasks")).toArray();
    TaskReader reader(static_cast<std::size_t>(tasks.size()));
    for (const QJsonValue &task : tasks)
        reader.add(task);
    return reader.take();
}

} // namespace

bool write(CLRManagedObjectContext *context, QIODevice &out)
{
    // In identifier order, so the same store always gives the same text.
    CLRFetchRequest all;
    all.sortDescriptors = {{CLRTaskKey::UniqueIdentifier, true}};
    IdentityOfRow identities;
    context->forEachRecord({}, {CLRTaskKey::UniqueIdentifier}, [&identities](const CLRTaskRecord &task) {
        identities.insert(task.objectID(), task.uniqueIdentifier());
    });
    std::vector<CLRTaskKey> everyKey;
    for (const CLRTaskColumn &c : CLRTaskColumns)
        everyKey.push_back(c.key);
    // A task's fields in the order a JSON object keeps its keys.
    std::vector<const CLRTaskColumn *> byName;
    for (const CLRTaskColumn &c : CLRTaskColumns)
        byName.push_back(&c);
    std::sort(byName.begin(), byName.end(),
              [](const CLRTaskColumn *a, const CLRTaskColumn *b) { return qstrcmp(a->name, b->name) < 0; });
    const QTimeZone zone = CLRLocalTime::zone();
    CLRJsonWriter json(out);
    json.beginObject();
    json.key("tasks");
    json.beginArray();
    context->forEachRecord(all, everyKey, [&](const CLRTaskRecord &task) {
        json.beginObject();
        for (const CLRTaskColumn *c : byName) {
            const QVariant value = task.value(c->key);
            if (value.isNull() || (c->key == CLRTaskKey::VisibleOrder && value.toInt() >= CLRTask::cutMarker))
                continue;
            if (const QJsonValue field = toJson(*c, value, identities, zone); !field.isNull()) {
                json.key(c->name);
                json.value(field);
            }
        }
        json.end();
    });
    json.end();
    json.key("version");
    json.value(dumpVersion);
    json.end();
    return json.flush();
}

QVariant Task::value(CLRTaskKey key) const
{
    for (const auto &[named, value] : fields) {
        if (named == key)
            return value;
    }
    return {};
}

Dump read(QByteArray json)
{
    try {
        if (std::optional<Dump> dump = readByElements(json))
            return std::move(*dump);
    } catch (const Refusal &) {
        // A text that is not JSON is refused as such, whatever else is wrong in it.
        QJsonParseError error;
        QJsonDocument::fromJson(json, &error);
        if (error.error == QJsonParseError::NoError)
            throw;
    }
    return readWhole(std::move(json));
}

void check(const Dump &dump, CLRManagedObjectContext *context)
{
    checked(dump, context);
}

qsizetype restore(const Dump &dump, CLRManagedObjectContext *context)
{
    const Identities ids = checked(dump, context);
    const std::vector<int> positions = positionsOf(dump, ids);
    // Nothing has changed so far; from here on every value is known to be good.
    // Every task's row is known before the first write, so a reference needs no
    // order: a stored task keeps its row, any other gets a new one.
    std::vector<qint64> rows(dump.tasks.size());
    std::vector<bool> stored(dump.tasks.size());
    for (std::size_t i = 0; i < dump.tasks.size(); ++i) {
        const auto row = ids.storedRows.constFind(text(dump.tasks[i], CLRTaskKey::UniqueIdentifier));
        stored[i] = row != ids.storedRows.constEnd();
        rows[i] = stored[i] ? *row : CLRManagedObjectContext::newObjectID();
    }
    const auto reference = [&](const Task &task, CLRTaskKey key) -> QVariant {
        const QString identifier = text(task, key);
        if (identifier.isEmpty())
            return {};
        if (const qsizetype at = ids.inDump.value(identifier, -1); at >= 0)
            return rows[static_cast<std::size_t>(at)];
        return ids.storedRows.value(identifier);
    };
    QString error;
    const bool written = context->writeInBulk(
        [&](const CLRManagedObjectContext::BulkPut &put) {
            for (const std::size_t i : CLRManagedObjectContext::inIdOrder(rows)) {
                const Task &task = dump.tasks[i];
                // A stored task is replaced by the dump's fields, also clearing those it leaves out.
                CLRTask::Values values;
                for (const auto &[key, value] : task.fields)
                    values[slot(key)] = value;
                values[slot(CLRTaskKey::Parent)] = reference(task, CLRTaskKey::Parent);
                values[slot(CLRTaskKey::RecurringParent)] = reference(task, CLRTaskKey::RecurringParent);
                values[slot(CLRTaskKey::VisibleOrder)] = positions[i];
                put(rows[i], stored[i], values);
            }
        },
        &error);
    if (!written)
        throw WriteRefused(Texts::tr("The store did not take the tasks: %1").arg(error));
    return static_cast<qsizetype>(dump.tasks.size());
}

} // namespace CLRTaskDump
