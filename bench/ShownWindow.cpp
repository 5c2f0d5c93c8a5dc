/*
 * Builds the app's main window, its controllers and its command menu over a given store, each
 * after the objects it takes references to. It also counts the paint events of one watched widget
 * through an event filter on itself. The constructor installs the store as the shared controller.
 * The destructor tears down the commands and the window, then clears the shared store. The
 * remaining members are then destroyed in reverse declaration order.
 */
#include "ShownWindow.h"

#include "app/commands/CLRAppMenuController.h"
#include "app/lifecycle/CLRMainWindow.h"
#include "app/window/CLRCoreViewController.h"
#include "app/window/CLRMainListViewController.h"
#include "app/window/CLRTabViewController.h"
#include "app/window/CLRWindowCollaborators.h"
#include "appearance/CLRColorsController.h"
#include "focus/CLRFocusController.h"
#include "model/CLRCoreDataController.h"
#include "model/CLRMoreTimeController.h"
#include "model/CLRPasteBoardController.h"
#include "model/CLRRecurringController.h"
#include "settings/CLROptionsController.h"
#include "sound/CLRSilentAudioEngine.h"
#include "sound/CLRSoundController.h"
#include "time/CLRTimeController.h"

#include <QEvent>

ShownWindow::ShownWindow(CLRCoreDataController &store)
{
    // Built as the application delegate builds them, without sound or notifications.
    CLRCoreDataController::setSharedController(&store);
    CLROptionsController &options = *CLROptionsController::sharedController();
    m_audio = std::make_unique<CLRSilentAudioEngine>();
    // The sound controller takes the audio engine by reference; declaring m_audio first keeps it
    // alive until after m_sounds is destroyed.
    m_sounds = std::make_unique<CLRSoundController>(options, *m_audio);
    m_colors = std::make_unique<CLRColorsController>(options);
    m_focus = std::make_unique<CLRFocusController>(store, *m_sounds, nullptr);
    m_window = std::make_unique<CLRMainWindow>(CLRWindowCollaborators{
        store, options, *m_colors, *CLRTimeController::sharedController(), *CLRRecurringController::sharedController(),
        *m_focus, nullptr});
    // The menu controller needs the window's core view controller, so it can only be made after
    // the window.
    m_commands = std::make_unique<CLRAppMenuController>(
        store.managedObjectContext(), m_window.get(),
        CLRAppMenuController::Collaborators{*m_window->coreViewController(), options, *m_sounds,
                                            *CLRPasteBoardController::sharedController(),
                                            *CLRTimeController::sharedController(),
                                            *CLRMoreTimeController::sharedController()});
    // This closes the loop: the core view controller learns about the menu controller only once
    // that exists.
    m_window->coreViewController()->setAppMenuController(m_commands.get());
}

ShownWindow::~ShownWindow()
{
    // Commands go before the window they refer to, and both go before the shared store is cleared,
    // so neither is torn down while pointing at a released object.
    m_commands.reset();
    m_window.reset();
    CLRCoreDataController::setSharedController(nullptr);
}

CLROutlineViewController *ShownWindow::outline(int tab) const
{
    return m_window->coreViewController()->tabViewController()->mainListViewController(tab)->outlineViewController();
}

void ShownWindow::watchPaints(QWidget *widget)
{
    // Each call resets the count. Watching a second widget leaves the first filter installed, so
    // both widgets then feed one count.
    m_paints = 0;
    widget->installEventFilter(this);
}

bool ShownWindow::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Paint)
        ++m_paints;
    // Returning false lets every event, paints included, still reach the widget as usual.
    return false;
}
