#pragma once

#include <QColor>
#include <QWidget>

// A thin bar across the window covering a fraction of its width, anchored at
// the left edge, or at the right edge when filled "from the left" inset.
class CLRStatusProgressBar : public QWidget
{
    Q_OBJECT
public:
    explicit CLRStatusProgressBar(QWidget *parent = nullptr);
    void setColor(const QColor &color);

    // The fraction is clamped to 0..1.
    void setProgress(double fraction, bool anchoredRight = false);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
    double m_fraction = 0;
    bool m_anchoredRight = false;
};
