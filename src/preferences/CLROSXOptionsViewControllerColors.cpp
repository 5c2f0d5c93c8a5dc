#include "preferences/CLROSXOptionsViewControllerColors.h"

#include "appearance/CLRColorTheme.h"
#include "appearance/CLRColorsController.h"
#include "settings/CLROptionsController.h"

CLROSXOptionsViewControllerColors::CLROSXOptionsViewControllerColors(CLROptionsController &options,
                                                                     CLRColorsController &colors,
                                                                     QWidget *parent)
    : CLRPreferencePane(options, tr("Colors"), QStringLiteral("colors"), parent), m_colors(colors)
{
    QStringList titles;
    for (int theme = 0; theme < CLRColorTheme::count; ++theme)
        titles.append(CLRColorsController::colorTitle(theme));
    addChoice("colorTheme", tr("Theme:"), titles, options.currentColorTheme(),
              [this](int theme) { chooseTheme(theme); });
}

void CLROSXOptionsViewControllerColors::chooseTheme(int theme)
{
    options().setCurrentColorTheme(theme);
    // Loading the theme tells every list, dashboard and title bar to recolour.
    m_colors.loadCurrentTheme();
    // Written again so that readers of the setting meet the theme already loaded.
    options().setCurrentColorTheme(theme);
}
