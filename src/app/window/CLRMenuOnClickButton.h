#pragma once

#include <QAbstractButton>
#include <QMenu>
#include <QPointer>

class CLROptionsController;
class QMenu;

// Pops up a menu at the button on press, on F10 (the desktops' key for an application's
// menu) and when a screen reader presses it. The first time also records "Blinker2",
// which ends the first-run blinking for good.
class CLRMenuOnClickButton : public QAbstractButton
{
    Q_OBJECT
public:
    // options: where the first opening is recorded.
    explicit CLRMenuOnClickButton(CLROptionsController &options, QWidget *parent = nullptr);
    void setMenuOnClick(QMenu *menu) { m_menu = menu; }
    QSize sizeHint() const override;
    void showMenu();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    CLROptionsController &m_options;
    QPointer<QMenu> m_menu;
};
