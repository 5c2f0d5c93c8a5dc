#include "dashboards/CLRDashboards.h"

#include "dashboards/CLROSXDoDashboardViewController.h"
#include "dashboards/CLROSXDoneDashboardViewController.h"
#include "dashboards/CLROSXOrganizeDashboardViewController.h"
#include "model/CLRTab.h"

CLRDashboardViewController *createDashboardForTab(int tab, CLRManagedObjectContext *context, QWidget *parent)
{
    switch (tab) {
    case CLRTabDo:
        return new CLROSXDoDashboardViewController(parent);
    case CLRTabDone:
        return new CLROSXDoneDashboardViewController(context, parent);
    default:
        return new CLROSXOrganizeDashboardViewController(parent);
    }
}
