#pragma once

#include "preferences/CLRPreferencePane.h"

class CLRColorsController;

// The colour theme: choosing one recolours the three lists at once.
class CLROSXOptionsViewControllerColors : public CLRPreferencePane
{
    Q_OBJECT
public:
    CLROSXOptionsViewControllerColors(CLROptionsController &options, CLRColorsController &colors,
                                      QWidget *parent = nullptr);

private:
    void chooseTheme(int theme);

    CLRColorsController &m_colors;
};
