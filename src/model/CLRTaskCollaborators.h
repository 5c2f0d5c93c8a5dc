#pragma once

class CLRNotificationScheduling;
class CLRFocusStopping;
class CLRSyncChangeTracking;
class CLRDoListDisplay;

// The subsystems that task operations notify, installed once at start-up.
// Any of them may be missing (tests, or a subsystem not running): the call is skipped.
struct CLRTaskCollaborators
{
    CLRNotificationScheduling *notifications = nullptr;
    CLRFocusStopping *focus = nullptr;
    CLRSyncChangeTracking *sync = nullptr;
    CLRDoListDisplay *doList = nullptr;

    static CLRTaskCollaborators &shared();
};
