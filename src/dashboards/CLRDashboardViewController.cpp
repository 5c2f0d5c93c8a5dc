#include "dashboards/CLRDashboardViewController.h"

CLRDashboardViewController::CLRDashboardViewController(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
}

void CLRDashboardViewController::setBgColor(const QColor &color)
{
    m_bgColor = color;
}

void CLRDashboardViewController::refreshColors()
{
    QPalette colors = palette();
    colors.setColor(QPalette::Window, m_bgColor);
    setPalette(colors);
}
