#pragma once

class CLROptionsController;
class CLRTimeController;
class CLRNotificationScheduling;
class CLRFocusStopping;
class CLRSyncChangeTracking;
class CLRDoListDisplay;

// What task operations reach beyond the store, set per store by whoever opens it
// (the composition roots, tests). The settings and the day model must be there
// before tasks are read; any of the subsystems may be missing (tests, or a
// subsystem not running): the call is skipped.
struct CLRTaskCollaborators
{
    CLROptionsController *options = nullptr;
    const CLRTimeController *time = nullptr;

    CLRNotificationScheduling *notifications = nullptr;
    CLRFocusStopping *focus = nullptr;
    CLRSyncChangeTracking *sync = nullptr;
    CLRDoListDisplay *doList = nullptr;
};
