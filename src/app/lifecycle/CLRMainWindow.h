#pragma once

#include <QMainWindow>

class CLRCoreDataController;
class CLRCoreViewController;

// The main window. Closing it only hides it: Nivra keeps running (tray,
// notifications) until the user quits. Its geometry is remembered.
class CLRMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit CLRMainWindow(CLRCoreDataController *store, QWidget *parent = nullptr);

    CLRCoreViewController *coreViewController() const { return m_core; }
    // Shows the window and brings it to the front.
    void bringForward();
    void saveGeometryNow();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    CLRCoreViewController *m_core;
};
