#pragma once

#include <QMainWindow>

#include <functional>

struct CLRWindowCollaborators;
class CLRCoreViewController;
class CLROptionsController;

// The main window. With a tray, closing it only hides it: Nivra keeps running
// (tray, notifications) until the user quits. Without a tray the first close
// says how to reach a hidden Nivra and asks whether to keep running or quit;
// the answer is kept for later closes. Its
// geometry is remembered and fitted to the screen it comes back on.
class CLRMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    // What closing the window does when the desktop has no tray (the setting's values).
    enum CloseWithoutTray { AskOnClose = 0, KeepRunningOnClose = 1, QuitOnClose = 2 };

    explicit CLRMainWindow(const CLRWindowCollaborators &with, QWidget *parent = nullptr);

    CLRCoreViewController *coreViewController() const { return m_core; }
    // Shows the window and brings it to the front.
    void bringForward();
    // Runs `work` on the loop's turn after the window was first painted, or on
    // the next turn when it is hidden or already on screen: start-up work that
    // the window need not wait for.
    void afterFirstPaint(std::function<void()> work);
    void saveGeometryNow();

signals:
    // The user closed the window and chose to quit.
    void quitRequested();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Keeps the whole window on the screen it is on, smaller if need be.
    void fitToScreen();
    // The stored choice, or the user's answer to the question (AskOnClose: the close was cancelled).
    int closeWithoutTray();

    CLROptionsController &m_options;
    CLRCoreViewController *m_core;
};
