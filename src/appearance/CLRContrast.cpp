#include "appearance/CLRContrast.h"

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

double contrastRatio(const QColor &a, const QColor &b)
{
    const double first = luminance(a) + 0.05;
    const double second = luminance(b) + 0.05;
    return std::max(first, second) / std::min(first, second);
}

QColor visibleOn(const QColor &color, const QColor &background, const QColor &fallback)
{
    if (!background.isValid())
        return color;
    // Below a contrast ratio of 2 a thin mark is hard to find.
    return contrastRatio(color, background) < 2 ? fallback : color;
}

QColor inkOn(const QColor &fill)
{
    const QColor white(Qt::white);
    const QColor black(Qt::black);
    return contrastRatio(white, fill) >= contrastRatio(black, fill) ? white : black;
}
