#pragma once

#include "preferences/CLRPreferencePane.h"

class CLRRemindersImporting;

// Whether open reminders are taken over as Do tasks, and the task folder they
// come from. Turning the import on runs it at once.
class CLROSXOptionsViewControllerSiriAndReminders : public CLRPreferencePane
{
    Q_OBJECT
public:
    // importer: null until the reminders import is installed.
    CLROSXOptionsViewControllerSiriAndReminders(CLROptionsController &options,
                                                CLRRemindersImporting *importer, QWidget *parent = nullptr);

private:
    void chooseFolder();

    CLRRemindersImporting *m_importer;
};
