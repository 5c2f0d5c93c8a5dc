#pragma once

#include <QAbstractButton>
#include <QMenu>
#include <QPointer>

class QMenu;

// Pops up a menu at the button on press, on F10 (the desktops' key for an application's
// menu) and when a screen reader presses it. The first time also records "Blinker2",
// which ends the first-run blinking for good.
class CLRMenuOnClickButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit CLRMenuOnClickButton(QWidget *parent = nullptr);
    void setMenuOnClick(QMenu *menu) { m_menu = menu; }
    QSize sizeHint() const override;
    void showMenu();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<QMenu> m_menu;
};
