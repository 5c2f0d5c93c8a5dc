/*
 * Wraps CLRColorTheme for the views. It keeps the current theme read from the settings, and
 * switchToTheme() replaces it and emits themeChanged. The per-tab getters answer red (main colour)
 * or blue (other roles) for tabs that do not exist. The blending helpers interpolate main colours
 * between neighbouring tabs.
 */
#include "appearance/CLRColorsController.h"

#include "settings/CLROptionsController.h"

#include <algorithm>

namespace {
// Out-of-range input (and NaN) clamps, so a blend never yields an invalid or extended colour.
float clampUnit(float value)
{
    // A NaN fails the comparison and becomes 0. For example, 1.7 becomes 1 and -0.2 becomes 0.
    return value > 0 ? std::min(value, 1.0f) : 0.0f;
}

bool isTab(int tab)
{
    return tab >= 1 && tab <= 3;
}
} // namespace

CLRColorsController::CLRColorsController(CLROptionsController &options, QObject *parent)
    : QObject(parent), m_options(options), m_theme(0)
{
    // This emits themeChanged during construction, before anyone can have connected to it.
    loadCurrentTheme();
}

QString CLRColorsController::colorTitle(int theme)
{
    return CLRColorTheme::title(theme);
}

QHash<QString, QColor> CLRColorsController::colorsForTheme(int theme)
{
    return CLRColorTheme(theme).colorsByKey();
}

QColor CLRColorsController::textColorForTheme(int theme)
{
    return CLRColorTheme(theme).color(CLRColorTheme::Role::Text, 1);
}

QColor CLRColorsController::mainColorForTab(int tab, int colorTheme)
{
    // A temporary theme is built just for this lookup; the current theme is untouched.
    return isTab(tab) ? CLRColorTheme(colorTheme).color(CLRColorTheme::Role::Main, tab)
                      : QColor(CLRColorTheme::systemRed);
}

void CLRColorsController::switchToTheme(int theme)
{
    m_theme = CLRColorTheme(theme);
    emit themeChanged();
}

void CLRColorsController::loadCurrentTheme()
{
    switchToTheme(m_options.currentColorTheme());
}

QColor CLRColorsController::mainColorForTab(int tab) const
{
    // Tabs 0 and 4 clamp to 1 and 3, so a blend that reaches one tab past either end repeats the
    // end colour.
    if (tab < 0 || tab > 4)
        return QColor(CLRColorTheme::systemRed);
    return m_theme.color(CLRColorTheme::Role::Main, std::clamp(tab, 1, 3));
}

QColor CLRColorsController::roleColorForTab(CLRColorTheme::Role role, int tab) const
{
    return isTab(tab) ? m_theme.color(role, tab) : QColor(CLRColorTheme::systemBlue);
}

QColor CLRColorsController::textColorForTab(int tab) const
{
    return roleColorForTab(CLRColorTheme::Role::Text, tab);
}

QColor CLRColorsController::inColorForTab(int tab) const
{
    return roleColorForTab(CLRColorTheme::Role::In, tab);
}

QColor CLRColorsController::gradientTopColor(int tab) const
{
    return roleColorForTab(CLRColorTheme::Role::Top, tab);
}

QColor CLRColorsController::gradientBottomColor(int tab) const
{
    return roleColorForTab(CLRColorTheme::Role::Bottom, tab);
}

QColor CLRColorsController::colorLerpFrom(const QColor &from, const QColor &to, float fraction)
{
    // Linear blend per channel in floating-point RGB. For example, red channels 0.2 → 0.6 with f =
    // 0.25 give 0.2 + 0.4 × 0.25 = 0.3.
    const float f = clampUnit(fraction);
    float a[4];
    float b[4];
    from.getRgbF(&a[0], &a[1], &a[2], &a[3]);
    to.getRgbF(&b[0], &b[1], &b[2], &b[3]);
    float mixed[4];
    for (int i = 0; i < 4; ++i)
        mixed[i] = a[i] + (b[i] - a[i]) * f;
    return QColor::fromRgbF(mixed[0], mixed[1], mixed[2], mixed[3]);
}

QColor CLRColorsController::topColorForTab(int tab, float progress) const
{
    // With tab 3 this reads tab 4, which the getter maps back to tab 3.
    return colorLerpFrom(mainColorForTab(tab), mainColorForTab(tab + 1), progress);
}

QColor CLRColorsController::topColorForProgress(float progress) const
{
    // Past either end the blend would reach for a tab that does not exist.
    const float p = clampUnit(progress);
    // Worked example: p = 0.75 gives k = 1 and blends from tab 2 at 2 × (0.75 − 0.5) = 0.5. With p
    // = 1, k = 2 and the fraction is 0, giving tab 3's colour.
    const int k = static_cast<int>(2 * p);
    return topColorForTab(k + 1, 2 * (p - k / 2.0f));
}
