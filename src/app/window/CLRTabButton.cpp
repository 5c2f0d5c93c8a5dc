/*
 * Paints a tab button as its tab's symbol, with a round-capped 2-pixel pen in the palette's
 * WindowText colour. The alpha is 1 when selected, 0.75 under the mouse and 0.47 otherwise;
 * setSelectedImage repaints the button.
 */
#include "app/window/CLRTabButton.h"

#include <QPainter>
#include <QPainterPath>

CLRTabButton::CLRTabButton(int tabType, const QString &title, QWidget *parent)
    : QAbstractButton(parent), m_tabType(tabType)
{
    setToolTip(title);
    setAccessibleName(title);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

void CLRTabButton::setSelectedImage(bool selected)
{
    m_selected = selected;
    update();
}

QSize CLRTabButton::sizeHint() const
{
    return QSize(36, 32);
}

void CLRTabButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The theme's text colour (the window's palette); dimmed unless its tab is shown.
    QColor ink = palette().color(QPalette::WindowText);
    ink.setAlphaF(m_selected ? 1.0f : (underMouse() ? 0.75f : 0.47f));
    painter.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // At the 36×32 size hint the drawing box is 18×18, with its top-left at (9, 7).
    const QRectF box = QRectF(rect()).adjusted(9, 7, -9, -7);
    switch (m_tabType) {
    // For that box the rows sit at y 9, 16 and 23, each a dot at x 9 and a line from 13 to 27.
    case 1: // Organize: three lines
        for (int i = 0; i < 3; ++i) {
            const qreal y = box.top() + 2 + i * (box.height() - 4) / 2;
            painter.drawLine(QPointF(box.left() + 4, y), QPointF(box.right(), y));
            painter.drawPoint(QPointF(box.left(), y));
        }
        break;
    // A circle of the box's smaller side, with an upward hand reaching 0.28 of the side and a
    // rightward hand of 0.22.
    case 2: { // Do: a clock
        const qreal side = qMin(box.width(), box.height());
        const QRectF face(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
        painter.drawEllipse(face);
        painter.drawLine(face.center(), QPointF(face.center().x(), face.top() + side * 0.22));
        painter.drawLine(face.center(), QPointF(face.center().x() + side * 0.22, face.center().y()));
        break;
    }
    // Any tab number other than 1 or 2 draws the check mark.
    default: { // Done: a check mark
        QPainterPath check;
        check.moveTo(box.left() + 1, box.center().y());
        check.lineTo(box.left() + box.width() * 0.38, box.bottom() - 1);
        check.lineTo(box.right() - 1, box.top() + 1);
        painter.drawPath(check);
        break;
    }
    }
}
