#pragma once

#include <QColor>
#include <QWidget>

// The panel above a list. Closed it is a strip; a second click on the tab's
// button opens it. Each tab's dashboard derives from this and reacts to the
// opening and closing; the base panel shows only its background.
class CLRDashboardViewController : public QWidget
{
    Q_OBJECT
public:
    explicit CLRDashboardViewController(QWidget *parent = nullptr);

    virtual void willOpen() {}
    virtual void didOpen() {}
    virtual void didClose() {}
    void setBgColor(const QColor &color);
    // Paints the panel in bgColor; the dashboards add their texts and marks.
    virtual void refreshColors();
    // Gives the keyboard to the panel's first control; false when it has none.
    bool focusFirstControl();

protected:
    // The text colour of a label, field or flat button, with an opacity.
    static void setTextColor(QWidget *view, QColor color, qreal alpha = 1);
    // colour, unless it is too faint against the background (some themes give a
    // tab the same main and companion colour): then the fallback.
    static QColor visibleOn(const QColor &color, const QColor &background, const QColor &fallback);

    QColor m_bgColor;
};
