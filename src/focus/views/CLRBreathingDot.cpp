/*
 * Paints a white circle whose size and opacity are Qt properties that animations can drive; each
 * setter schedules a repaint.
 */
#include "focus/views/CLRBreathingDot.h"

#include <QPainter>

CLRBreathingDot::CLRBreathingDot(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CLRBreathingDot::setScale(qreal scale)
{
    m_scale = scale;
    update();
}

void CLRBreathingDot::setDotOpacity(qreal opacity)
{
    m_opacity = opacity;
    update();
}

void CLRBreathingDot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.setOpacity(m_opacity);
    // Example: a 300 by 200 widget at scale 0.5 gives a 100 px circle centred in it.
    const qreal diameter = std::min(width(), height()) * m_scale;
    QRectF dot(0, 0, diameter, diameter);
    dot.moveCenter(QRectF(rect()).center());
    painter.drawEllipse(dot);
}
