#pragma once

#include "preferences/CLRPreferencePane.h"

class QLabel;
class QLineEdit;
class CLREnsemblesController;

// Sync on or off and with what (a CalDAV server or a folder), the password,
// a connection test, the sync state, the wipe, and whether the main window
// shows the progress line.
class CLROSXOptionsViewControllerSync : public CLRPreferencePane
{
    Q_OBJECT
public:
    // sync: null where there is no sync controller; the pane's controls are then disabled.
    CLROSXOptionsViewControllerSync(CLROptionsController &options, CLREnsemblesController *sync,
                                    QWidget *parent = nullptr);

private:
    QLineEdit *addEntry(const char *property, const QString &title, const QString &text,
                        void (CLROptionsController::*setter)(QString));
    void chooseFolder();
    void wipeiCloudData();
    void showState();

    CLREnsemblesController *m_sync;
    QLabel *m_state;
};
