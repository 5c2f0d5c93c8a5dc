#include "cli/CLRShortIdentifiers.h"

#include "model/CLRManagedObjectContext.h"
#include "model/CLRTask.h"

#include <optional>

namespace {

using Op = CLRPredicate::Operator;

qsizetype commonPrefixLength(const QString &a, const QString &b)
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

} // namespace

CLRShortIdentifiers::CLRShortIdentifiers(CLRManagedObjectContext *context, const QStringList &identifiers)
{
    m_shortIds.reserve(identifiers.size());
    for (const QString &identifier : identifiers)
        m_shortIds.insert(identifier, identifier);
    // Each identifier is settled once the one after it is known; only the
    // identifiers asked for are kept, so memory follows the listing, not the store.
    CLRFetchRequest request;
    request.sortDescriptors = {{CLRTaskKey::UniqueIdentifier, true}};
    QString before;
    std::optional<QString> current;
    const auto settle = [&](const QString &after) {
        if (const auto wanted = m_shortIds.find(*current); wanted != m_shortIds.end())
            *wanted = prefix(*current, before, after);
    };
    context->forEachRecord(request, {CLRTaskKey::UniqueIdentifier}, [&](const CLRTaskRecord &task) {
        QString next = task.uniqueIdentifier();
        if (current) {
            settle(next);
            before = std::move(*current);
        }
        current = std::move(next);
    });
    if (current)
        settle(QString());
}

QString CLRShortIdentifiers::shortId(const QString &identifier) const
{
    return m_shortIds.value(identifier, identifier);
}

QString CLRShortIdentifiers::shortId(const CLRTask *task)
{
    const QString identifier = task->uniqueIdentifier();
    CLRManagedObjectContext *context = task->managedObjectContext();
    return prefix(identifier, neighbour(identifier, false, context), neighbour(identifier, true, context));
}

QString CLRShortIdentifiers::prefix(const QString &identifier, const QString &before, const QString &after)
{
    const qsizetype shared =
        qMax(commonPrefixLength(identifier, before), commonPrefixLength(identifier, after));
    return identifier.left(qMax<qsizetype>(minimumLength, shared + 1));
}

QList<CLRTask *> CLRShortIdentifiers::matching(const QString &id, CLRManagedObjectContext *context)
{
    if (id.isEmpty())
        return {};
    for (const QString &text : {id, id.toUpper()}) {
        if (CLRTask *task = CLRTask::taskWithValue(CLRTaskKey::UniqueIdentifier, text, context))
            return {task};
        // A prefix shorter than any short id is too likely to name the wrong task.
        if (text.size() < minimumLength)
            continue;
        if (const QList<CLRTask *> found = startingWith(text, context); !found.isEmpty())
            return found;
    }
    return {};
}
