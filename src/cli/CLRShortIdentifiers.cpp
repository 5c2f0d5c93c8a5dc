#include "cli/CLRShortIdentifiers.h"

#include "model/CLRManagedObjectContext.h"
#include "model/CLRTask.h"

#include <algorithm>
#include <compare>
#include <optional>

namespace {

using Op = CLRPredicate::Operator;

qsizetype commonPrefixLength(QStringView a, QStringView b)
{
    const qsizetype length = qMin(a.size(), b.size());
    qsizetype i = 0;
    while (i < length && a.at(i) == b.at(i))
        ++i;
    return i;
}

// The first identifier before (or after) the given one in the store's order.
QString neighbour(const QString &identifier, bool after, CLRManagedObjectContext *context)
{
    CLRFetchRequest request;
    request.predicate =
        CLRPredicate::compare(CLRTaskKey::UniqueIdentifier, after ? Op::Greater : Op::Less, identifier);
    request.sortDescriptors = {{CLRTaskKey::UniqueIdentifier, after}};
    request.fetchLimit = 1;
    const QVariantList values = context->valuesForFetchRequest(request, CLRTaskKey::UniqueIdentifier);
    return values.isEmpty() ? QString() : values.first().toString();
}

QList<CLRTask *> startingWith(const QString &prefix, CLRManagedObjectContext *context)
{
    // Every identifier starting with the prefix lies in [prefix, prefix with its last character raised).
    QString end = prefix;
    end.back() = QChar(static_cast<char16_t>(end.back().unicode() + 1));
    CLRFetchRequest request;
    request.predicate = CLRPredicate::compare(CLRTaskKey::UniqueIdentifier, Op::GreaterOrEqual, prefix) &&
                        CLRPredicate::compare(CLRTaskKey::UniqueIdentifier, Op::Less, end);
    request.fetchLimit = 2;
    return context->executeFetchRequest(request).toList();
}

qsizetype prefixLength(QStringView identifier, QStringView before, QStringView after)
{
    const qsizetype shared =
        qMax(commonPrefixLength(identifier, before), commonPrefixLength(identifier, after));
    qsizetype length = qMin(identifier.size(), qMax<qsizetype>(CLRShortIdentifiers::minimumLength, shared + 1));
    // A character outside the Basic Multilingual Plane is never cut in half.
    if (length < identifier.size() && identifier.at(length - 1).isHighSurrogate())
        ++length;
    return length;
}

// The store orders identifiers by their UTF-8 bytes, that is by code point.
// UTF-16 units sort the same, except that surrogates (characters above U+FFFF)
// must come after U+E000..U+FFFF.
int codePointRank(QChar c)
{
    const char16_t u = c.unicode();
    return u >= 0xE000 ? u - 0x800 : u >= 0xD800 ? u + 0x2000 : u;
}

int compareInStoreOrder(QStringView a, QStringView b)
{
    const qsizetype shared = qMin(a.size(), b.size());
    for (qsizetype i = 0; i < shared; ++i) {
        if (a.at(i) != b.at(i))
            return codePointRank(a.at(i)) - codePointRank(b.at(i));
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

// The first eight units by rank: identifiers whose keys differ compare as their
// keys do, so only equal keys need the whole comparison (and the identifier's text).
struct LeadingKey
{
    quint64 high = 0;
    quint64 low = 0;

    auto operator<=>(const LeadingKey &) const = default;
};

LeadingKey leadingKey(QStringView identifier)
{
    LeadingKey key;
    for (qsizetype i = 0; i < 8; ++i) {
        const quint64 rank =
            i < identifier.size() ? static_cast<quint64>(codePointRank(identifier.at(i))) : 0;
        quint64 &half = i < 4 ? key.high : key.low;
        half = half << 16 | rank;
    }
    return key;
}

struct Wanted
{
    LeadingKey key;
    qsizetype index; // in the identifiers asked for
};

} // namespace

std::vector<qsizetype> CLRShortIdentifiers::lengths(CLRManagedObjectContext *context,
                                                    const QStringList &identifiers)
{
    // The whole identifier unless the store says otherwise.
    std::vector<qsizetype> result;
    // The wanted identifiers in the store's order, walked alongside the store's own;
    // only they are kept, so memory follows the listing, not the store.
    std::vector<Wanted> wanted;
    result.reserve(static_cast<std::size_t>(identifiers.size()));
    wanted.reserve(static_cast<std::size_t>(identifiers.size()));
    for (qsizetype i = 0; i < identifiers.size(); ++i) {
        result.push_back(identifiers.at(i).size());
        wanted.push_back({leadingKey(identifiers.at(i)), i});
    }
    const auto order = [&](const Wanted &entry, const LeadingKey &key, QStringView identifier) {
        return entry.key != key ? (entry.key < key ? -1 : 1)
                                : compareInStoreOrder(identifiers.at(entry.index), identifier);
    };
    std::sort(wanted.begin(), wanted.end(),
              [&](const Wanted &a, const Wanted &b) { return order(a, b.key, identifiers.at(b.index)) < 0; });
    std::size_t next = 0; // the first wanted identifier not yet passed
    // Each identifier is settled once the one after it is known.
    CLRFetchRequest request;
    request.sortDescriptors = {{CLRTaskKey::UniqueIdentifier, true}};
    QString before;
    std::optional<QString> current;
    const auto settle = [&](const QString &after) {
        const LeadingKey key = leadingKey(*current);
        while (next < wanted.size() && order(wanted[next], key, *current) < 0)
            ++next;
        // An identifier the store holds twice takes the length its last copy gives.
        for (std::size_t i = next; i < wanted.size() && order(wanted[i], key, *current) == 0; ++i)
            result[static_cast<std::size_t>(wanted[i].index)] = prefixLength(*current, before, after);
    };
    context->forEachRecord(request, {CLRTaskKey::UniqueIdentifier}, [&](const CLRTaskRecord &task) {
        QString following = task.uniqueIdentifier();
        if (current) {
            settle(following);
            before = std::move(*current);
        }
        current = std::move(following);
    });
    if (current)
        settle(QString());
    return result;
}

QString CLRShortIdentifiers::shortId(const CLRTask *task)
{
    const QString identifier = task->uniqueIdentifier();
    CLRManagedObjectContext *context = task->managedObjectContext();
    return identifier.left(
        prefixLength(identifier, neighbour(identifier, false, context), neighbour(identifier, true, context)));
}

QList<CLRTask *> CLRShortIdentifiers::matching(const QString &id, CLRManagedObjectContext *context)
{
    if (id.isEmpty())
        return {};
    for (const QString &text : {id, id.toUpper()}) {
        if (CLRTask *task = CLRTask::taskWithValue(CLRTaskKey::UniqueIdentifier, text, context))
            return {task};
        // A prefix shorter than any short id is too likely to name the wrong task.
        if (text.size() < CLRShortIdentifiers::minimumLength)
            continue;
        if (const QList<CLRTask *> found = startingWith(text, context); !found.isEmpty())
            return found;
    }
    return {};
}
