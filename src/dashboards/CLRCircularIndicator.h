#pragma once

#include <QColor>
#include <QWidget>

// One half of a round dial: the upper half (isUp) or the lower one, so that two
// of them, one above the other, make a full circle. The arc fills the half by
// `percentage` in the direction of `clockwise`; the user drags the arc's end to
// set it, or steps it with the arrow keys. Painted with antialiasing in device
// pixels, so it stays crisp at any scale.
class CLRCircularIndicator : public QWidget
{
    Q_OBJECT
public:
    explicit CLRCircularIndicator(QWidget *parent = nullptr);

    qreal percentage() const { return m_percentage; }
    void setPercentage(qreal percentage);
    qreal indicatorWidth() const { return m_indicatorWidth; }
    void setIndicatorWidth(qreal width);
    QColor indicatorColor() const { return m_indicatorColor; }
    void setIndicatorColor(const QColor &color);
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &color);
    bool clockwise() const { return m_clockwise; }
    void setClockwise(bool clockwise);
    bool isUp() const { return m_isUp; }
    void setIsUp(bool isUp);
    // The track of the whole half and the handle at the arc's end.
    bool circleVisible() const { return m_circleVisible; }
    void setCircleVisible(bool visible);
    // Opacity of the whole dial, 0 to 1.
    qreal alpha() const { return m_alpha; }
    void setAlpha(qreal alpha);
    // What one arrow key press moves the dial by (one minute of its phase).
    void setKeyboardStep(qreal fraction) { m_keyboardStep = fraction; }

    QSize sizeHint() const override;

signals:
    void userDidStartDragging(CLRCircularIndicator *indicator);
    void userDidDrag(CLRCircularIndicator *indicator, qreal progress);
    void userDidEndDragging(CLRCircularIndicator *indicator);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The centre and radius of the full circle this half belongs to.
    QPointF centre() const;
    qreal radius() const;
    // The angle (degrees, counter-clockwise from 3 o'clock) where the arc starts.
    qreal startAngle() const;
    // The fraction of the half at a point, clamped to 0..1.
    qreal progressAt(const QPointF &point) const;

    qreal m_percentage = 0;
    qreal m_indicatorWidth = 3;
    QColor m_indicatorColor = Qt::white;
    QColor m_backgroundColor = Qt::transparent;
    bool m_clockwise = true;
    bool m_isUp = true;
    bool m_circleVisible = true;
    qreal m_alpha = 1;
    qreal m_keyboardStep = 0.02;
    bool m_dragging = false;
};
