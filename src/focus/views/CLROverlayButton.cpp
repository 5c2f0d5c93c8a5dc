/*
 * Paints a flat rounded push button in two given colours, sized to its title. A visible fill
 * darkens while pressed and lightens under the mouse; a clear fill gets an outline in the text
 * colour instead. Focus adds an inner ring, and a button with a menu gets room for a down arrow
 * beside the title.
 */
#include "focus/views/CLROverlayButton.h"

#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int horizontalPadding = 18;
constexpr int verticalPadding = 8;
constexpr qreal radius = 5;
// Room for the arrow of a button that opens a menu.
constexpr int arrowWidth = 22;
} // namespace

CLROverlayButton::CLROverlayButton(QWidget *parent) : QPushButton(parent)
{
    // Auto-default lets Return and Enter press the focused button; WA_Hover repaints it as the
    // mouse enters and leaves.
    setAutoDefault(true);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
}

void CLROverlayButton::setTitle(const QString &title)
{
    setText(title);
    setAccessibleName(title);
    // The size hint depends on the title, so the layout is told to ask again.
    updateGeometry();
}

void CLROverlayButton::setColors(const QColor &fill, const QColor &text)
{
    m_fill = fill;
    m_text = text;
    update();
}

QSize CLROverlayButton::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    int width = metrics.horizontalAdvance(text()) + 2 * horizontalPadding;
    if (menu())
        width += arrowWidth;
    // Example: a 40 px title gives 76 px, raised to the 96 px minimum; with a menu it gives 98 px.
    return QSize(std::max(width, 96), metrics.height() + 2 * verticalPadding);
}

void CLROverlayButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Inset by 1.5 px so the 1 px outline and the 2 px focus ring stay inside the widget.
    const QRectF box = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);

    QColor fill = m_fill;
    if (fill.alpha() > 0 && isDown())
        fill = fill.darker(115);
    else if (fill.alpha() > 0 && underMouse())
        fill = fill.lighter(110);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    if (fill.alpha() == 0) {
        QColor outline = m_text;
        outline.setAlphaF(underMouse() || isDown() ? 0.9f : 0.5f);
        painter.setPen(QPen(outline, 1));
    }
    painter.drawRoundedRect(box, radius, radius);
    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(m_text, 2));
        painter.drawRoundedRect(box.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
    }

    painter.setPen(m_text);
    QRect textArea = rect();
    if (menu()) {
        textArea.adjust(0, 0, -arrowWidth, 0);
        // A downward triangle 8 px wide and 5 px tall, its tip 16 px from the right edge and just
        // below the middle.
        const QPointF tip(width() - horizontalPadding + 2, height() / 2.0 + 2.5);
        QPainterPath arrow;
        arrow.moveTo(tip + QPointF(-4, -5));
        arrow.lineTo(tip + QPointF(4, -5));
        arrow.lineTo(tip);
        arrow.closeSubpath();
        painter.fillPath(arrow, m_text);
    }
    painter.drawText(textArea, Qt::AlignCenter, text());
}
