#pragma once

class CLRColorsController;
class CLRDashboardViewController;
class CLRFocusController;
class CLRManagedObjectContext;
class CLRNotificationScheduling;
class CLROptionsController;
class CLRTimeController;
class QWidget;

// What the dashboards show and drive besides the tasks.
struct CLRDashboardCollaborators
{
    const CLRColorsController &colors;
    CLROptionsController &options; // the goal
    const CLRTimeController &time; // the week Done counts
    CLRFocusController &focus;
    CLRNotificationScheduling *notifications; // rescheduled after a dial is set; null: none
};

// The dashboard of a tab: focus dials above Do, the nine-day chart above Done,
// the goal above Organize.
CLRDashboardViewController *createDashboardForTab(int tab, CLRManagedObjectContext *context,
                                                  const CLRDashboardCollaborators &with, QWidget *parent);
