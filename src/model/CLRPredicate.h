#pragma once

#include "model/CLRTaskKey.h"
#include "model/CLRTaskRecord.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

class CLRTask;

// A typed condition on tasks: comparisons of stored attributes joined by "and".
// It renders to SQL with every value bound; nothing from a value reaches the text.
class CLRPredicate
{
public:
    enum class Operator { IsNull, IsNotNull, Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

    // Matches every task.
    CLRPredicate() = default;

    static CLRPredicate isNull(CLRTaskKey key);
    static CLRPredicate isNotNull(CLRTaskKey key);
    // A null value compares as "is null" / "is not null", as the store's predicates did.
    static CLRPredicate compare(CLRTaskKey key, Operator op, const QVariant &value);
    // The task's parent is the given task (null: a root task).
    static CLRPredicate parentIs(const CLRTask *parent);

    CLRPredicate operator&&(const CLRPredicate &other) const;

    // Appends " WHERE ..." (or nothing) and the values to bind, in order.
    void appendWhereClause(QString &sql, QVariantList &values) const;
    // Whether a row with these stored values matches, when that takes no SQL:
    // every term is a null test (a value is NULL in the store exactly when its
    // QVariant is null). Nothing for any other condition.
    std::optional<bool> matchesByNullness(const CLRTaskRecord::Values &values) const;

private:
    struct Term
    {
        CLRTaskKey key;
        Operator op;
        QVariant value;
    };
    std::vector<Term> m_terms;
};
