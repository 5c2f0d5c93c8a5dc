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
    virtual void refreshColors();

protected:
    QColor m_bgColor;
};
