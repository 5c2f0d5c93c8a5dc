/*
 * Creates the preferences window on the first show and keeps it. Every pane gets the shared
 * options controller; the colors, import and sync objects go only to the panes that use them. The
 * Misc pane's quit request is forwarded as this object's own signal.
 */
#include "preferences/CLRPreferencesController.h"

#include "preferences/CLROSXOptionsViewControllerColors.h"
#include "preferences/CLROSXOptionsViewControllerMisc.h"
#include "preferences/CLROSXOptionsViewControllerNotifications.h"
#include "preferences/CLROSXOptionsViewControllerOthers.h"
#include "preferences/CLROSXOptionsViewControllerSiriAndReminders.h"
#include "preferences/CLROSXOptionsViewControllerSounds.h"
#include "preferences/CLROSXOptionsViewControllerSync.h"
#include "preferences/CLROSXOptionsViewControllerTime.h"
#include "preferences/CLRPreferencesWindow.h"

CLRPreferencesController::CLRPreferencesController(CLROptionsController &options, CLRColorsController &colors,
                                                   CLRRemindersImporting *importer,
                                                   CLREnsemblesController *sync, QObject *parent)
    : QObject(parent), m_options(options), m_colors(colors), m_importer(importer), m_sync(sync)
{
}

// Defined here, where CLRPreferencesWindow is a complete type, so the unique_ptr can destroy it.
CLRPreferencesController::~CLRPreferencesController() = default;

void CLRPreferencesController::createWindow()
{
    // Made apart from the list so its signal can be connected before the window takes it.
    auto *misc = new CLROSXOptionsViewControllerMisc(m_options);
    connect(misc, &CLROSXOptionsViewControllerMisc::quitRequested, this,
            &CLRPreferencesController::quitRequested);
    // The list order is the toolbar order and the pane index: Sync is index 0, so it is the pane
    // shown first.
    m_preferences = std::make_unique<CLRPreferencesWindow>(
        m_options, QList<CLRPreferencePane *>{
                       new CLROSXOptionsViewControllerSync(m_options, m_sync),
                       new CLROSXOptionsViewControllerTime(m_options),
                       new CLROSXOptionsViewControllerNotifications(m_options),
                       new CLROSXOptionsViewControllerSiriAndReminders(m_options, m_importer, m_sync),
                       misc,
                       new CLROSXOptionsViewControllerColors(m_options, m_colors),
                       new CLROSXOptionsViewControllerSounds(m_options),
                       new CLROSXOptionsViewControllerOthers(m_options),
                   });
}

void CLRPreferencesController::show()
{
    // After the first call the window exists, so every later show reuses the same window and
    // panes.
    if (!m_preferences)
        createWindow();
    m_preferences->show();
    // raise and activateWindow bring a window that is already open to the front instead of only
    // showing it.
    m_preferences->raise();
    m_preferences->activateWindow();
}
