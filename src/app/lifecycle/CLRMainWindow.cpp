#include "app/lifecycle/CLRMainWindow.h"

#include "app/window/CLRCoreViewController.h"
#include "time/CLROptionsController.h"

#include <QCloseEvent>

CLRMainWindow::CLRMainWindow(CLRCoreDataController *store, QWidget *parent)
    : QMainWindow(parent), m_core(new CLRCoreViewController(store, this))
{
    setCentralWidget(m_core);
    setMinimumSize(320, 360);
    if (!restoreGeometry(CLROptionsController::sharedController()->mainWindowGeometry()))
        resize(440, 680);
}

void CLRMainWindow::bringForward()
{
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

void CLRMainWindow::saveGeometryNow()
{
    CLROptionsController::sharedController()->setMainWindowGeometry(saveGeometry());
}

void CLRMainWindow::closeEvent(QCloseEvent *event)
{
    saveGeometryNow();
    hide();
    event->ignore();
}
