#pragma once

class CLRDockBadge;
class CLRManagedObjectContext;
class CLROptionsController;

// The number on Nivra's launcher icon, chosen by the badge-type preference.
class CLRBadgeController
{
public:
    // context is the store's main context; the settings hold the badge type.
    CLRBadgeController(CLRDockBadge &badge, CLRManagedObjectContext *context, CLROptionsController &options);

    // Shows the number for the current badge type, or hides the badge when
    // there is none (0 counts as none).
    void setCorrectBadge();

private:
    int badgeNumber() const;

    CLRDockBadge &m_badge;
    CLRManagedObjectContext *m_context;
    CLROptionsController &m_options;
};
