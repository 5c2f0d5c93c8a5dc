#pragma once

#include "dashboards/CLRDashboards.h"

class CLRColorsController;
class CLRCoreDataController;
class CLRFocusController;
class CLRNotificationScheduling;
class CLROptionsController;
class CLRRecurringController;
class CLRTimeController;

// What the main window's parts read and drive besides the tasks: the composition
// root hands it to the window, which hands it down to its lists, rows and panels.
struct CLRWindowCollaborators
{
    CLRCoreDataController &store;
    CLROptionsController &options;
    CLRColorsController &colors;
    const CLRTimeController &time;
    const CLRRecurringController &recurring; // the habit lines of the rows
    CLRFocusController &focus;
    CLRNotificationScheduling *notifications; // null: nothing is scheduled

    CLRDashboardCollaborators dashboards() const { return {colors, options, time, focus, notifications}; }
};
