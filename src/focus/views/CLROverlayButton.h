#pragma once

#include <QColor>
#include <QPushButton>

// A flat rounded button for the full-screen panels, filled in a theme colour
// with its title centred. A clear fill draws an outline instead. Return, Enter
// and Space press it; the keyboard focus shows as a ring.
class CLROverlayButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CLROverlayButton(QWidget *parent = nullptr);

    // The visible title is also the name screen readers announce.
    void setTitle(const QString &title);
    void setColors(const QColor &fill, const QColor &text);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fill = Qt::transparent;
    QColor m_text = Qt::white;
};
