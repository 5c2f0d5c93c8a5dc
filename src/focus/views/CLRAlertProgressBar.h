#pragma once

#include <QColor>
#include <QWidget>

// The break's progress in the focus alert: a track with its filled part, both
// in the panel's text colour, the track half transparent.
class CLRAlertProgressBar : public QWidget
{
    Q_OBJECT
public:
    explicit CLRAlertProgressBar(QWidget *parent = nullptr);

    void setColor(const QColor &color);
    // The fraction is clamped to 0..1.
    void setProgress(double fraction);
    double progress() const { return m_fraction; }
    QSize sizeHint() const override { return QSize(200, 6); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color = Qt::white;
    double m_fraction = 0;
};
