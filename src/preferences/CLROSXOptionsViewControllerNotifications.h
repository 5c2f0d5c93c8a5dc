#pragma once

#include "preferences/CLRPreferencePane.h"

// Task reminders, the hourly reminder, their sound, the badge, the reports and
// the focus and relax notifications.
class CLROSXOptionsViewControllerNotifications : public CLRPreferencePane
{
    Q_OBJECT
public:
    explicit CLROSXOptionsViewControllerNotifications(CLROptionsController &options,
                                                      QWidget *parent = nullptr);
};
