/*
 * Moves a task past its neighbour by changing the field the tab sorts by: the visible order on
 * Organize and for subtasks, the later date on Do, the completion date on Done.
 */
#include "model/TaskOrdering.h"

#include "model/CLRTab.h"
#include "model/CLRTask.h"

void TaskOrdering::movePast(CLRTask &task, CLRTask &neighbour, int tab, int direction)
{
    if (tab == CLRTabOrganize || task.parent()) {
        if (neighbour.parent() == task.parent()) {
            const int order = task.visibleOrder();
            task.setVisibleOrder(neighbour.visibleOrder());
            neighbour.setVisibleOrder(order);
        }
    } else if (tab == CLRTabDo) {
        // `direction` is added as seconds, so -1 places the task one second before its neighbour.
        task.setLaterDate(neighbour.laterDate().addSecs(direction));
    } else if (tab == CLRTabDone) {
        // Done runs newest first: up means a moment later than the neighbour.
        task.setCompletedDate(neighbour.completedDate().addSecs(-direction));
    }
}
