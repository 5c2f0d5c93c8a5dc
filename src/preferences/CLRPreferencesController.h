#pragma once

#include <QObject>

#include <memory>

class CLRColorsController;
class CLREnsemblesController;
class CLROptionsController;
class CLRPreferencesWindow;
class CLRRemindersImporting;

// Owns the preferences window. The window and its panes are made at the first
// show and kept for the life of the app, so each pane loads its settings once.
class CLRPreferencesController : public QObject
{
    Q_OBJECT
public:
    // importer: null until the reminders import is installed. sync: null where there is
    // no sync controller (its controls are then disabled).
    CLRPreferencesController(CLROptionsController &options, CLRColorsController &colors,
                             CLRRemindersImporting *importer = nullptr,
                             CLREnsemblesController *sync = nullptr, QObject *parent = nullptr);
    ~CLRPreferencesController() override;

    // Makes the window on first use and brings it to the front.
    void show();
    // Null until the first show.
    CLRPreferencesWindow *preferences() const { return m_preferences.get(); }

signals:
    // The user chose to quit now (to apply a setting that needs a restart).
    void quitRequested();

private:
    void createWindow();

    CLROptionsController &m_options;
    CLRColorsController &m_colors;
    CLRRemindersImporting *m_importer;
    CLREnsemblesController *m_sync;
    std::unique_ptr<CLRPreferencesWindow> m_preferences;
};
