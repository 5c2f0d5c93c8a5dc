#pragma once

#include <QIcon>

// Nivra's icon: the icon theme's when the theme has one, else the copy that
// travels inside the app (PNG sizes, and the SVG where Qt can draw SVG), so a
// build tree or a bare desktop still shows it in the tray and the window list.
class CLRApplicationIcon
{
public:
    static QIcon icon();
    static QIcon bundledIcon();
};
