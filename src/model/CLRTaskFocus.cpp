// The focus timer's operations on the task it times.
#include "model/CLRTask.h"

#include "model/CLRFocusSeconds.h"
#include "model/CLRManagedObjectContext.h"

// Marks relaxElapsed with focusPhaseMarker so the pair reads as the focus phase; setElapsedRelax
// does the mirror image. Each call saves the context at once.
void CLRTask::setElapsedFocus(double seconds)
{
    setFocusElapsed(seconds);
    setRelaxElapsed(focusPhaseMarker);
    m_context->save();
}

void CLRTask::setElapsedRelax(double seconds)
{
    setRelaxElapsed(seconds);
    setFocusElapsed(focusPhaseMarker);
    m_context->save();
}

// Both values go through focusSeconds first. Focusing means relax holds the marker and focus does
// not, or both are zero.
bool CLRTask::focusIsActive() const
{
    const int focus = focusSeconds(focusElapsed());
    const int relax = focusSeconds(relaxElapsed());
    return (relax == focusPhaseMarker && focus != focusPhaseMarker) || (focus == 0 && relax == 0);
}

void CLRTask::stopFocus()
{
    if (focusStartingDate().isValid())
        setFocusStartingDate(QDateTime());
}

void CLRTask::stopIfTop()
{
    if (m_context && doTopTask(m_context) == this)
        stopFocus();
}
