#pragma once

#include <QFont>

// The font of a panel's title or count: the given font scaled, whether it is
// sized in points or in pixels.
QFont scaledPanelFont(QFont font, qreal factor, bool bold = false);
