#pragma once

class CLRDashboardViewController;
class CLRManagedObjectContext;
class QWidget;

// The dashboard of a tab: focus dials above Do, the nine-day chart above Done,
// the goal above Organize.
CLRDashboardViewController *createDashboardForTab(int tab, CLRManagedObjectContext *context, QWidget *parent);
