/*
 * Finds the position for the next root task with one sorted fetch of a single value.
 */
#include "cli/CLRRootPosition.h"

#include "model/CLRManagedObjectContext.h"
#include "model/CLRTask.h"

namespace CLRRootPosition {

int afterLast(CLRManagedObjectContext *context)
{
    CLRFetchRequest last;
    // Only parentless tasks below cutMarker count, so positions at or above the marker are
    // ignored. A highest root at 7 gives 8.
    last.predicate =
        CLRPredicate::isNull(CLRTaskKey::Parent) &&
        CLRPredicate::compare(CLRTaskKey::VisibleOrder, CLRPredicate::Operator::Less, CLRTask::cutMarker);
    last.sortDescriptors = {{CLRTaskKey::VisibleOrder, false}};
    last.fetchLimit = 1;
    const QVariantList positions = context->valuesForFetchRequest(last, CLRTaskKey::VisibleOrder);
    return positions.isEmpty() ? 0 : positions.first().toInt() + 1;
}

} // namespace CLRRootPosition
