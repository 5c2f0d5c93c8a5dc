/*
 * Draws one half of a dial and turns mouse and arrow-key input into a fraction of that half.
 * centre, radius and startAngle place the half's full circle inside the widget. paintEvent draws
 * the track, the filled arc and the handle from that circle, and progressAt maps a pointer back to
 * a fraction using the same geometry. Every setter schedules a repaint, and mouse and key input
 * both emit start, drag and end signals around setPercentage.
 */
#include "dashboards/CLRCircularIndicator.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Room around the arc for the handle and the focus ring.
constexpr qreal margin = 10;

qreal radians(qreal degrees)
{
    return degrees * std::numbers::pi / 180;
}

} // namespace

CLRCircularIndicator::CLRCircularIndicator(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void CLRCircularIndicator::setPercentage(qreal percentage)
{
    m_percentage = percentage;
    update();
}

void CLRCircularIndicator::setIndicatorWidth(qreal width)
{
    m_indicatorWidth = width;
    update();
}

void CLRCircularIndicator::setIndicatorColor(const QColor &color)
{
    m_indicatorColor = color;
    update();
}

void CLRCircularIndicator::setBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
    update();
}

void CLRCircularIndicator::setClockwise(bool clockwise)
{
    m_clockwise = clockwise;
    update();
}

void CLRCircularIndicator::setIsUp(bool isUp)
{
    m_isUp = isUp;
    update();
}

void CLRCircularIndicator::setCircleVisible(bool visible)
{
    m_circleVisible = visible;
    update();
}

void CLRCircularIndicator::setAlpha(qreal alpha)
{
    m_alpha = std::clamp(alpha, 0.0, 1.0);
    update();
}

QSize CLRCircularIndicator::sizeHint() const
{
    return {180, 90 + int(2 * margin)};
}

QPointF CLRCircularIndicator::centre() const
{
    // The centre lies on the flat edge, one margin in: at the bottom for the upper half and at the
    // top for the lower half, so the arc bulges away from it.
    return {width() / 2.0, m_isUp ? height() - margin : margin};
}

qreal CLRCircularIndicator::radius() const
{
    // With the size hint of 180 by 110 this is min(80, 90) = 80; a widget too small for any arc
    // gets 0 rather than a negative radius.
    return std::max(0.0, std::min(width() / 2.0 - margin, height() - 2 * margin));
}

qreal CLRCircularIndicator::startAngle() const
{
    // Clockwise, the upper half runs from 9 o'clock over the top and the lower
    // half on from 3 o'clock, so the two together go once round.
    return m_isUp == m_clockwise ? 180 : 0;
}

qreal CLRCircularIndicator::progressAt(const QPointF &point) const
{
    const QPointF c = centre();
    const qreal angle = std::atan2(c.y() - point.y(), point.x() - c.x()) * 180 / std::numbers::pi;
    // Example, clockwise upper half starting at 180: a point straight above the centre has angle
    // 90, so swept is 90 and the result is 0.5.
    qreal swept = m_clockwise ? startAngle() - angle : angle - startAngle();
    // Adding 720 keeps fmod's argument positive, since swept can fall anywhere from -360 to 360.
    swept = std::fmod(swept + 720, 360);
    // On the other half: the nearer end of this one.
    if (swept > 180)
        return swept > 270 ? 0 : 1;
    return swept / 180;
}

void CLRCircularIndicator::paintEvent(QPaintEvent *)
{
    if (m_alpha <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(m_alpha);
    const QPointF c = centre();
    const qreal r = radius();
    const QRectF circle(c.x() - r, c.y() - r, 2 * r, 2 * r);
    // Qt counts angles counter-clockwise, so a clockwise arc needs a negative span.
    const qreal direction = m_clockwise ? -1 : 1;
    const qreal p = std::clamp(m_percentage, 0.0, 1.0);

    if (m_circleVisible) {
        QColor track = m_indicatorColor;
        track.setAlphaF(0.25f);
        painter.setPen(QPen(track, m_indicatorWidth, Qt::SolidLine, Qt::FlatCap));
        // drawArc takes angles in sixteenths of a degree.
        painter.drawArc(circle, int(startAngle() * 16), int(direction * 180 * 16));
    }
    painter.setPen(QPen(m_indicatorColor, m_indicatorWidth, Qt::SolidLine, Qt::RoundCap));
    if (p > 0) {
        QPainterPath arc;
        // Moving to the arc's start first keeps arcTo from joining it with a line from the path's
        // origin.
        arc.arcMoveTo(circle, startAngle());
        arc.arcTo(circle, startAngle(), direction * 180 * p);
        painter.drawPath(arc);
    }
    // The handle is drawn with the track or whenever the widget has keyboard focus, so the focus
    // ring always has a knob to surround.
    if (m_circleVisible || hasFocus()) {
        const qreal end = radians(startAngle() + direction * 180 * p);
        // The sine is subtracted because widget y grows downward while the angle is measured
        // upward.
        const QPointF handle(c.x() + r * std::cos(end), c.y() - r * std::sin(end));
        const qreal knob = m_indicatorWidth * 2;
        if (hasFocus()) {
            QColor ring = m_indicatorColor;
            ring.setAlphaF(0.4f);
            painter.setPen(QPen(ring, 1.5));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(handle, knob + 3.5, knob + 3.5);
        }
        painter.setPen(QPen(m_indicatorColor, m_indicatorWidth * 0.75));
        painter.setBrush(m_backgroundColor);
        painter.drawEllipse(handle, knob, knob);
    }
}

void CLRCircularIndicator::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_dragging = true;
    emit userDidStartDragging(this);
    // A press sets the value at once, so a click jumps the arc to the pointer before any move.
    setPercentage(progressAt(event->position()));
    emit userDidDrag(this, m_percentage);
}

void CLRCircularIndicator::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging)
        return;
    setPercentage(progressAt(event->position()));
    emit userDidDrag(this, m_percentage);
}

void CLRCircularIndicator::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing another button mid-drag leaves the drag running.
    if (!m_dragging || event->button() != Qt::LeftButton)
        return;
    m_dragging = false;
    // The final position is set before userDidEndDragging, so a handler reading percentage() sees
    // where the drag stopped; no userDidDrag is emitted for it.
    setPercentage(progressAt(event->position()));
    emit userDidEndDragging(this);
}

void CLRCircularIndicator::keyPressEvent(QKeyEvent *event)
{
    int steps = 0;
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Up:
        steps = 1;
        break;
    case Qt::Key_Left:
    case Qt::Key_Down:
        steps = -1;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // A key press is a short drag: the same three steps as the mouse.
    emit userDidStartDragging(this);
    // Right and Up always add, whichever way the arc runs. With the default step of 0.02, a press
    // at 0.99 gives 1.01, which is clamped to 1.
    setPercentage(std::clamp(m_percentage + steps * m_keyboardStep, 0.0, 1.0));
    emit userDidDrag(this, m_percentage);
    emit userDidEndDragging(this);
}
