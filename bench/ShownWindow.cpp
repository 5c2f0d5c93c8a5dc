#include "ShownWindow.h"

#include "app/commands/CLRAppMenuController.h"
#include "app/lifecycle/CLRMainWindow.h"
#include "app/window/CLRCoreViewController.h"
#include "model/CLRCoreDataController.h"

#include <QEvent>

ShownWindow::ShownWindow(CLRCoreDataController &store)
{
    CLRCoreDataController::setSharedController(&store);
    m_window = std::make_unique<CLRMainWindow>(&store);
    m_commands = std::make_unique<CLRAppMenuController>(store.managedObjectContext(), m_window.get());
    m_window->coreViewController()->setAppMenuController(m_commands.get());
}

ShownWindow::~ShownWindow()
{
    m_commands.reset();
    m_window.reset();
    CLRCoreDataController::setSharedController(nullptr);
}

void ShownWindow::watchPaints(QWidget *widget)
{
    m_paints = 0;
    widget->installEventFilter(this);
}

bool ShownWindow::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Paint)
        ++m_paints;
    return false;
}
