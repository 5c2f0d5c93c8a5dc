/*
 * Keeps the always-on-top choice in step in three places: the stored user default, the main
 * window's stay-on-top flag, and an optional checkable menu action. The window and the action are
 * both held through QPointer, so either may be destroyed first and is then skipped.
 */
#include "preferences/CLROSXOptionsController.h"

#include "settings/CLROptionsController.h"

#include <QAction>
#include <QWidget>

namespace {
const QString alwaysOnTopKey = QStringLiteral("ALWAYS_ON_TOP");
} // namespace

CLROSXOptionsController::CLROSXOptionsController(CLROptionsController &options, QWidget *mainWindow,
                                                 QObject *parent)
    : QObject(parent), m_options(options), m_mainWindow(mainWindow)
{
}

bool CLROSXOptionsController::alwaysOnTopEnabled() const
{
    return m_options.userDefault(alwaysOnTopKey).toBool();
}

void CLROSXOptionsController::setAlwaysOnTopEnabled(bool enabled)
{
    refreshAlwaysOnTop(enabled);
    m_options.setUserDefault(alwaysOnTopKey, enabled);
}

void CLROSXOptionsController::refreshAlwaysOnTop(bool enabled)
{
    if (m_menuItem)
        m_menuItem->setChecked(enabled);
    // No window, or its flag already matches: nothing to redo, which spares the hide and show
    // below.
    if (!m_mainWindow || m_mainWindow->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == enabled)
        return;
    // Changing a window's flags hides it: a shown window is shown again.
    const bool visible = m_mainWindow->isVisible();
    m_mainWindow->setWindowFlag(Qt::WindowStaysOnTopHint, enabled);
    if (visible)
        m_mainWindow->show();
}

void CLROSXOptionsController::refreshAlwaysOnTop()
{
    refreshAlwaysOnTop(alwaysOnTopEnabled());
}

void CLROSXOptionsController::bindMenuItem(QAction *item)
{
    m_menuItem = item;
    item->setCheckable(true);
    item->setChecked(alwaysOnTopEnabled());
    // A toggle that only mirrors the stored choice, as refreshAlwaysOnTop() causes, writes
    // nothing.
    connect(item, &QAction::toggled, this, [this](bool on) {
        if (on != alwaysOnTopEnabled())
            setAlwaysOnTopEnabled(on);
    });
}
