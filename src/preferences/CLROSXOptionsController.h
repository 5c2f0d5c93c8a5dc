#pragma once

#include <QObject>
#include <QPointer>

class CLROptionsController;
class QAction;
class QWidget;

// The always-on-top switch: keeps the main window above other windows while
// on, and remembers the choice under "ALWAYS_ON_TOP" across restarts.
class CLROSXOptionsController : public QObject
{
    Q_OBJECT
public:
    CLROSXOptionsController(CLROptionsController &options, QWidget *mainWindow, QObject *parent = nullptr);

    bool alwaysOnTopEnabled() const;
    // Applies the window level first, then stores the choice.
    void setAlwaysOnTopEnabled(bool enabled);
    void refreshAlwaysOnTop(bool enabled);
    // Applies the stored choice.
    void refreshAlwaysOnTop();
    // The menu entry shows the stored choice and changes it.
    void bindMenuItem(QAction *item);

private:
    CLROptionsController &m_options;
    QPointer<QWidget> m_mainWindow;
    QPointer<QAction> m_menuItem;
};
