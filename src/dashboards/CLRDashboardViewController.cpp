#include "dashboards/CLRDashboardViewController.h"

#include <algorithm>
#include <cmath>

namespace {

// Relative luminance of a colour (sRGB), 0 black to 1 white.
double luminance(const QColor &color)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

} // namespace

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

bool CLRDashboardViewController::focusFirstControl()
{
    // The window's tab order, from the panel on: the first control inside it that Tab would reach.
    // A part that hands its focus on (a view's viewport) is passed by: the view comes on its own.
    for (QWidget *next = nextInFocusChain(); next != this; next = next->nextInFocusChain()) {
        if (isAncestorOf(next) && !next->focusProxy() && (next->focusPolicy() & Qt::TabFocus) &&
            next->isEnabled() && next->isVisibleTo(this)) {
            next->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return false;
}

void CLRDashboardViewController::setTextColor(QWidget *view, QColor color, qreal alpha)
{
    color.setAlphaF(float(alpha));
    QPalette colors = view->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        colors.setColor(role, color);
    view->setPalette(colors);
}

QColor CLRDashboardViewController::visibleOn(const QColor &color, const QColor &background,
                                             const QColor &fallback)
{
    if (!background.isValid())
        return color;
    const double a = luminance(color) + 0.05;
    const double b = luminance(background) + 0.05;
    // Below a contrast ratio of 2 a thin mark is hard to find.
    return std::max(a, b) / std::min(a, b) < 2 ? fallback : color;
}
