/*
 * Draws a three-line menu button and pops its menu up below its bottom-left corner. Mouse presses,
 * button clicks and F10 all go through showMenu, which also records Blinker2 in the options.
 */
#include "app/window/CLRMenuOnClickButton.h"

#include "settings/CLROptionsController.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>

CLRMenuOnClickButton::CLRMenuOnClickButton(CLROptionsController &options, QWidget *parent)
    : QAbstractButton(parent), m_options(options)
{
    setToolTip(tr("Menu"));
    setAccessibleName(tr("Menu"));
    setAccessibleDescription(tr("Every command, the snooze choices and the superpowers"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    // A mouse press opens the menu itself; a click comes from the keyboard or a screen reader.
    connect(this, &QAbstractButton::clicked, this, &CLRMenuOnClickButton::showMenu);
    // A QShortcut's default scope is the whole window, so F10 works although the button never
    // takes focus.
    auto *shortcut = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(shortcut, &QShortcut::activated, this, &CLRMenuOnClickButton::showMenu);
}

QSize CLRMenuOnClickButton::sizeHint() const
{
    return QSize(32, 32);
}

void CLRMenuOnClickButton::showMenu()
{
    // Set on every call, even when no menu has been given.
    m_options.setBlinker2(true);
    if (m_menu)
        m_menu->popup(mapToGlobal(QPoint(0, height())));
}

// QAbstractButton's press handling is skipped, so mouse presses never produce clicked and the menu
// cannot open twice.
void CLRMenuOnClickButton::mousePressEvent(QMouseEvent *event)
{
    showMenu();
    event->accept();
}

void CLRMenuOnClickButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor ink = palette().color(QPalette::WindowText);
    ink.setAlphaF(underMouse() ? 1.0f : 0.8f);
    painter.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap));
    const int left = width() / 2 - 7;
    const int right = width() / 2 + 7;
    for (int i = -1; i <= 1; ++i) {
        const int y = height() / 2 + i * 5;
        painter.drawLine(left, y, right, y);
    }
}
