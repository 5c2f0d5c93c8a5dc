#pragma once

#include "preferences/CLRPreferencePane.h"
#include "sync/CLREnsemblesController.h"

#include <QPointer>

#include <vector>

class CLRRemindersImporting;
class QComboBox;
class QLabel;
class QLineEdit;

// Whether open reminders are taken over as Do tasks, and where they come
// from: a task folder or a task list on the sync server. Turning the import
// on, or choosing a list, runs it at once.
class CLROSXOptionsViewControllerSiriAndReminders : public CLRPreferencePane
{
    Q_OBJECT
public:
    // importer: null until the reminders import is installed. sync: null where there is no
    // sync controller; the server's lists are then not offered.
    CLROSXOptionsViewControllerSiriAndReminders(CLROptionsController &options,
                                                CLRRemindersImporting *importer, CLREnsemblesController *sync,
                                                QWidget *parent = nullptr);

private:
    void runImport();
    void chooseFolder();
    void findLists();
    void showLists(const std::vector<CLREnsemblesController::TaskList> &lists, const QString &error);

    CLRRemindersImporting *m_importer;
    QPointer<CLREnsemblesController> m_sync;
    QLineEdit *m_folder = nullptr;
    QComboBox *m_lists;
    QLabel *m_listsState;
};
