#include "preferences/CLROSXOptionsViewControllerSync.h"

#include "time/CLROptionsController.h"

CLROSXOptionsViewControllerSync::CLROSXOptionsViewControllerSync(CLROptionsController &options,
                                                                 QWidget *parent)
    : CLRPreferencePane(options, tr("Sync"), QStringLiteral("emblem-synchronizing"), parent)
{
    // Writing the setting opts the sync controller in or out.
    addSwitch("dropboxEnabled", tr("Sync your tasks"), &CLROptionsController::iCloudEnabled,
              &CLROptionsController::setICloudEnabled);
    addSwitch("showLine", tr("Show sync progress"), &CLROptionsController::showSyncProgress,
              &CLROptionsController::setShowSyncProgress);
}
