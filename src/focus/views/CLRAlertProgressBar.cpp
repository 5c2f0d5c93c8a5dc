/*
 * Paints a rounded progress bar: a track across the whole widget in the colour at half opacity,
 * then the filled part from the left edge over it in the full colour.
 */
#include "focus/views/CLRAlertProgressBar.h"

#include <QPainter>

#include <algorithm>

CLRAlertProgressBar::CLRAlertProgressBar(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(tr("Break progress"));
}

void CLRAlertProgressBar::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void CLRAlertProgressBar::setProgress(double fraction)
{
    fraction = std::clamp(fraction, 0.0, 1.0);
    // Setting the same clamped value again causes no repaint.
    if (fraction == m_fraction)
        return;
    m_fraction = fraction;
    update();
}

void CLRAlertProgressBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Half the height as radius makes both ends semicircles; at 200 by 6 px and a fraction of 0.5
    // the filled part is 100 by 6.
    const qreal radius = height() / 2.0;
    QColor track = m_color;
    track.setAlphaF(0.5f);
    painter.setBrush(track);
    painter.drawRoundedRect(rect(), radius, radius);
    QRectF filled = rect();
    filled.setWidth(filled.width() * m_fraction);
    painter.setBrush(m_color);
    painter.drawRoundedRect(filled, radius, radius);
}
