/*
 * Paints a bar of a set colour filling a clamped fraction of its width, from the left edge or the
 * right.
 */
#include "app/window/CLRStatusProgressBar.h"

#include <QPainter>

CLRStatusProgressBar::CLRStatusProgressBar(QWidget *parent) : QWidget(parent)
{
    // Clicks pass through to the widgets below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CLRStatusProgressBar::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void CLRStatusProgressBar::setProgress(double fraction, bool anchoredRight)
{
    m_fraction = qBound(0.0, fraction, 1.0);
    m_anchoredRight = anchoredRight;
    update();
}

void CLRStatusProgressBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // E.g. 0.25 of 400 pixels gives a 100-pixel bar, starting at x 300 when anchored right.
    const int width = int(m_fraction * this->width());
    const int left = m_anchoredRight ? this->width() - width : 0;
    painter.fillRect(QRect(left, 0, width, height()), m_color);
}
