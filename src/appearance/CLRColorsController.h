#pragma once

#include "appearance/CLRColorTheme.h"

#include <QColor>
#include <QHash>
#include <QObject>
#include <QString>

class CLROptionsController;

// Keeps the colours of the current theme and answers colour questions by tab
// (1 Organize, 2 Do, 3 Done), including blends between neighbouring tabs.
class CLRColorsController : public QObject
{
    Q_OBJECT

public:
    // Loads the theme stored in the given settings; any number outside 0..24 gives theme 0.
    explicit CLRColorsController(CLROptionsController &options, QObject *parent = nullptr);

    static QString colorTitle(int theme);
    static QHash<QString, QColor> colorsForTheme(int theme);
    static QColor textColorForTheme(int theme);
    // Tab 1 to 3 of the given theme, without switching; any other tab gives the standard red.
    static QColor mainColorForTab(int tab, int colorTheme);

    void switchToTheme(int theme);
    // The theme in the settings now (read at each call).
    void loadCurrentTheme();

    // Tabs 0 and 4 stand for 1 and 3, so blends may run one tab past either end;
    // any other tab gives the standard red.
    QColor mainColorForTab(int tab) const;
    // Tab 1 to 3; any other tab gives the standard blue.
    QColor textColorForTab(int tab) const;
    QColor inColorForTab(int tab) const;
    QColor gradientTopColor(int tab) const;
    QColor gradientBottomColor(int tab) const;

    // Component-wise blend, alpha included; the fraction is clamped to 0..1.
    static QColor colorLerpFrom(const QColor &from, const QColor &to, float fraction);
    // The blend from this tab's main colour to the next tab's.
    QColor topColorForTab(int tab, float progress) const;
    // The main colour across the three tabs: 0 is tab 1, 0.5 tab 2, 1 tab 3.
    QColor topColorForProgress(float progress) const;

signals:
    // The current theme was switched; views re-apply their colours.
    void themeChanged();

private:
    QColor roleColorForTab(CLRColorTheme::Role role, int tab) const;

    CLROptionsController &m_options;
    CLRColorTheme m_theme;
};
