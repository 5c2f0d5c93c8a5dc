/*
 * Finds the end of a parent's child list by fetching only the single largest visible order.
 */
#include "model/CLRSiblingPosition.h"

#include "model/CLRManagedObjectContext.h"
#include "model/CLRTask.h"

namespace CLRSiblingPosition {

int afterLast(const CLRTask *parent, CLRManagedObjectContext *context)
{
    CLRFetchRequest last;
    last.predicate =
        CLRPredicate::parentIs(parent) &&
        CLRPredicate::compare(CLRTaskKey::VisibleOrder, CLRPredicate::Operator::Less, CLRTask::cutMarker);
    // A descending sort with a limit of 1 returns the highest position, and the Less test leaves
    // out cut tasks. For example, a highest position of 4 gives 5.
    last.sortDescriptors = {{CLRTaskKey::VisibleOrder, false}};
    last.fetchLimit = 1;
    const QVariantList positions = context->valuesForFetchRequest(last, CLRTaskKey::VisibleOrder);
    return positions.isEmpty() ? 0 : positions.first().toInt() + 1;
}

} // namespace CLRSiblingPosition
