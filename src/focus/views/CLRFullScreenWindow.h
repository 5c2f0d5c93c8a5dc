#pragma once

#include <QPointer>
#include <QScreen>
#include <QWidget>

// A frameless, dimmed window over every screen, above other windows, holding
// one panel centred on the screen the user is working on. Where the window
// system places no window by coordinates (Wayland) it fills that one screen.
class CLRFullScreenWindow : public QWidget
{
    Q_OBJECT
public:
    CLRFullScreenWindow();

    // Takes the panel over as a child; keyboard focus given to the window goes to it.
    void setContent(QWidget *content);
    QWidget *content() const { return m_content; }
    // Covers the screens, brings the window to the front and gives it the keyboard.
    void present();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void placeContent();

    QWidget *m_content = nullptr;
    QPointer<QScreen> m_screen;
};
