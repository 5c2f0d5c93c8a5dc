#pragma once

#include "model/CLRCoreDataController.h"
#include "settings/CLROptionsController.h"
#include "time/CLRTimeController.h"

// Hands a store, before it opens, what the app's composition root hands its store:
// the process's settings (the bench's own) and their day model.
inline void collaborate(CLRCoreDataController &store)
{
    CLRTaskCollaborators &collaborators = store.collaborators();
    collaborators.options = CLROptionsController::sharedController();
    collaborators.time = CLRTimeController::sharedController();
}
