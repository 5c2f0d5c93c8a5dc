#pragma once

#include <QObject>

#include <memory>

class CLRAppMenuController;
class CLRCoreDataController;
class CLRMainWindow;
class QWidget;

// The main window with its lists and commands over a store, as the app builds
// it, plus a watch for paints of a widget.
class ShownWindow : public QObject
{
public:
    explicit ShownWindow(CLRCoreDataController &store);
    ~ShownWindow() override;

    CLRMainWindow &window() const { return *m_window; }
    // Counts the paint events the widget receives from now on.
    void watchPaints(QWidget *widget);
    int paints() const { return m_paints; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<CLRMainWindow> m_window;
    std::unique_ptr<CLRAppMenuController> m_commands;
    int m_paints = 0;
};
