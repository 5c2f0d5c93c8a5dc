#pragma once

#include <QObject>

#include <memory>

class CLRAppMenuController;
class CLRColorsController;
class CLRCoreDataController;
class CLRFocusController;
class CLRMainWindow;
class CLROutlineViewController;
class CLRSilentAudioEngine;
class CLRSoundController;
class QWidget;

// The main window with its lists and commands over a store, as the app builds
// it, plus a watch for paints of a widget.
class ShownWindow : public QObject
{
public:
    explicit ShownWindow(CLRCoreDataController &store);
    ~ShownWindow() override;

    CLRMainWindow &window() const { return *m_window; }
    // The list of tab 1 (Organize), 2 (Do) or 3 (Done).
    CLROutlineViewController *outline(int tab) const;
    // Counts the paint events the widget receives from now on.
    void watchPaints(QWidget *widget);
    int paints() const { return m_paints; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<CLRSilentAudioEngine> m_audio;
    std::unique_ptr<CLRSoundController> m_sounds;
    std::unique_ptr<CLRColorsController> m_colors;
    std::unique_ptr<CLRFocusController> m_focus;
    std::unique_ptr<CLRMainWindow> m_window;
    std::unique_ptr<CLRAppMenuController> m_commands;
    int m_paints = 0;
};
