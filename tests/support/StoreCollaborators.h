#pragma once

#include "model/CLRCoreDataController.h"
#include "settings/CLROptionsController.h"
#include "time/CLRTimeController.h"

// Hands a store, before it opens, what the composition root hands the app's: the
// settings installed now (a fixture's own, or those a test installs) and their day model.
inline void collaborate(CLRCoreDataController &store)
{
    CLRTaskCollaborators &collaborators = store.collaborators();
    collaborators.options = CLROptionsController::sharedController();
    collaborators.time = CLRTimeController::sharedController();
}
