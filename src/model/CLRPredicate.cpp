/*
 * Builds conditions as lists of terms joined by AND and renders them to a WHERE clause with ?
 * placeholders. It can also answer a predicate made only of null tests without SQL. Each factory
 * makes one term, and && concatenates term lists. appendWhereClause emits the terms in order and
 * pushes each bound value in the same order as its placeholder.
 */
#include "model/CLRPredicate.h"

#include "model/CLRTask.h"

namespace {
const char *sqlOperator(CLRPredicate::Operator op)
{
    switch (op) {
    case CLRPredicate::Operator::IsNull:
        return " IS NULL";
    case CLRPredicate::Operator::IsNotNull:
        return " IS NOT NULL";
    case CLRPredicate::Operator::Equal:
        return " = ?";
    case CLRPredicate::Operator::NotEqual:
        return " != ?";
    case CLRPredicate::Operator::Less:
        return " < ?";
    case CLRPredicate::Operator::LessOrEqual:
        return " <= ?";
    case CLRPredicate::Operator::Greater:
        return " > ?";
    case CLRPredicate::Operator::GreaterOrEqual:
        return " >= ?";
    }
    return "";
}
} // namespace

CLRPredicate CLRPredicate::isNull(CLRTaskKey key)
{
    CLRPredicate p;
    p.m_terms.push_back({key, Operator::IsNull, {}});
    return p;
}

CLRPredicate CLRPredicate::isNotNull(CLRTaskKey key)
{
    CLRPredicate p;
    p.m_terms.push_back({key, Operator::IsNotNull, {}});
    return p;
}

CLRPredicate CLRPredicate::compare(CLRTaskKey key, Operator op, const QVariant &value)
{
    // In SQL, = NULL never matches, so a null value becomes an IS NULL term; with Less and the
    // other orderings, a null is kept and bound as is.
    if (value.isNull() && op == Operator::Equal)
        return isNull(key);
    if (value.isNull() && op == Operator::NotEqual)
        return isNotNull(key);
    CLRPredicate p;
    p.m_terms.push_back({key, op, value});
    return p;
}

CLRPredicate CLRPredicate::parentIs(const CLRTask *parent)
{
    return compare(CLRTaskKey::Parent, Operator::Equal, parent ? QVariant(parent->objectID()) : QVariant());
}

CLRPredicate CLRPredicate::operator&&(const CLRPredicate &other) const
{
    // Works on a copy, so neither operand changes; a default predicate adds no terms, so an empty
    // predicate && p renders like p.
    CLRPredicate joined = *this;
    joined.m_terms.insert(joined.m_terms.end(), other.m_terms.begin(), other.m_terms.end());
    return joined;
}

void CLRPredicate::appendWhereClause(QString &sql, QVariantList &values) const
{
    // The first term gets WHERE and later ones AND; with no terms, nothing is appended. For
    // example, a null parent && VisibleOrder < x gives " WHERE <parent> IS NULL AND <order> < ?"
    // with one value bound.
    const char *joiner = " WHERE ";
    for (const Term &term : m_terms) {
        sql += QLatin1String(joiner) + QLatin1String(column(term.key).name) + QLatin1String(sqlOperator(term.op));
        // Null tests have no placeholder, so binding nothing for them keeps the values aligned
        // with the ? marks.
        if (term.op != Operator::IsNull && term.op != Operator::IsNotNull)
            values << term.value;
        joiner = " AND ";
    }
}

std::optional<bool> CLRPredicate::matchesByNullness(const CLRTaskRecord::Values &values) const
{
    bool matches = true;
    for (const Term &term : m_terms) {
        // Any comparison term makes the answer unknown, even when an earlier null test already
        // failed; with no terms, the result is true.
        if (term.op != Operator::IsNull && term.op != Operator::IsNotNull)
            return std::nullopt;
        const bool isNull = values[static_cast<std::size_t>(term.key)].isNull();
        matches = matches && isNull == (term.op == Operator::IsNull);
    }
    return matches;
}
