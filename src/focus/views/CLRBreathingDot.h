#pragma once

#include <QWidget>

// The white dot of the breathing exercise: a circle centred in the widget,
// its diameter the widget's smaller side times the scale.
class CLRBreathingDot : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(qreal scale READ scale WRITE setScale)
    Q_PROPERTY(qreal dotOpacity READ dotOpacity WRITE setDotOpacity)
public:
    explicit CLRBreathingDot(QWidget *parent = nullptr);

    qreal scale() const { return m_scale; }
    void setScale(qreal scale);
    qreal dotOpacity() const { return m_opacity; }
    void setDotOpacity(qreal opacity);
    QSize sizeHint() const override { return QSize(260, 260); }
    QSize minimumSizeHint() const override { return QSize(60, 60); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal m_scale = 1.0;
    qreal m_opacity = 1.0;
};
