/*
 * Builds fetch requests for the Do, Organize and Done lists and for a due-today count. Each
 * request is a predicate, its sort keys, a limit and a batch size.
 */
#include "ListRequests.h"

namespace {
using Op = CLRPredicate::Operator;

// Lists read their rows ten at a time, as the tab views page through them.
constexpr int listBatchSize = 10;
// Positions from this one up mark tasks cut out of the tree.
constexpr int hiddenOrder = 1024;

// A completed task with a LaterDate matches neither this nor done(), which needs LaterDate null.
// It shows in Done only once LaterDate is cleared.
CLRPredicate doPredicate()
{
    return CLRPredicate::isNotNull(CLRTaskKey::LaterDate) &&
           CLRPredicate::isNull(CLRTaskKey::CompletedDate) && CLRPredicate::isNull(CLRTaskKey::DeletedDate);
}
} // namespace

CLRFetchRequest ListRequests::doList(int limit)
{
    // Equal LaterDates fall back to ModifiedDate and then UniqueIdentifier, so rows with the same
    // date always come in one fixed order across pages.
    return {doPredicate(),
            {{CLRTaskKey::LaterDate, true},
             {CLRTaskKey::ModifiedDate, true},
             {CLRTaskKey::UniqueIdentifier, true}},
            limit,
            listBatchSize};
}

CLRFetchRequest ListRequests::organizeRoots(int limit)
{
    // Only roots are kept. A VisibleOrder below 1024 drops cut tasks, so a task at position 1030
    // is left out.
    return {CLRPredicate::parentIs(nullptr) && CLRPredicate::isNull(CLRTaskKey::CompletedDate) &&
                CLRPredicate::isNull(CLRTaskKey::LaterDate) &&
                CLRPredicate::compare(CLRTaskKey::VisibleOrder, Op::Less, hiddenOrder),
            {{CLRTaskKey::VisibleOrder, true}, {CLRTaskKey::UniqueIdentifier, true}},
            limit,
            listBatchSize};
}

CLRFetchRequest ListRequests::done(int limit)
{
    // The false flag on CompletedDate puts the latest completion first. UniqueIdentifier orders
    // tasks completed at the same instant.
    return {CLRPredicate::isNotNull(CLRTaskKey::CompletedDate) &&
                CLRPredicate::isNull(CLRTaskKey::LaterDate) && CLRPredicate::isNull(CLRTaskKey::DeletedDate),
            {{CLRTaskKey::CompletedDate, false}, {CLRTaskKey::UniqueIdentifier, true}},
            limit,
            listBatchSize};
}

CLRFetchRequest ListRequests::dueToday(const QDateTime &now, const QDateTime &nextDayStart)
{
    // Both bounds are inclusive, so a task due exactly at now or at nextDayStart counts. It takes
    // no sort keys, a limit of 0 and a batch size of 0.
    return {CLRPredicate::isNull(CLRTaskKey::CompletedDate) &&
                CLRPredicate::isNotNull(CLRTaskKey::LaterDate) &&
                CLRPredicate::isNull(CLRTaskKey::DeletedDate) &&
                CLRPredicate::compare(CLRTaskKey::LaterDate, Op::GreaterOrEqual, now) &&
                CLRPredicate::compare(CLRTaskKey::LaterDate, Op::LessOrEqual, nextDayStart),
            {},
            0,
            0};
}
