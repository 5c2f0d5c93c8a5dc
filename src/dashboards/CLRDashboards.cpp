/*
 * Builds the dashboard for a tab and hands each kind only the collaborators it uses: Do gets focus
 * and notifications, Done gets the context and time, and every tab other than Do or Done gets the
 * Organize dashboard.
 */
#include "dashboards/CLRDashboards.h"

#include "dashboards/CLROSXDoDashboardViewController.h"
#include "dashboards/CLROSXDoneDashboardViewController.h"
#include "dashboards/CLROSXOrganizeDashboardViewController.h"
#include "model/CLRTab.h"

CLRDashboardViewController *createDashboardForTab(int tab, CLRManagedObjectContext *context,
                                                  const CLRDashboardCollaborators &with, QWidget *parent)
{
    switch (tab) {
    case CLRTabDo:
        return new CLROSXDoDashboardViewController(with.colors, with.focus, with.notifications, parent);
    case CLRTabDone:
        return new CLROSXDoneDashboardViewController(context, with.colors, with.time, parent);
    default:
        return new CLROSXOrganizeDashboardViewController(with.colors, with.options, parent);
    }
}
