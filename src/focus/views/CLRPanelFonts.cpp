/*
 * Scales a font in its own unit: pointSizeF is negative for pixel-sized fonts, so those are scaled
 * in pixels.
 */
#include "focus/views/CLRPanelFonts.h"

QFont scaledPanelFont(QFont font, qreal factor, bool bold)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    else
        font.setPixelSize(qRound(font.pixelSize() * factor));
    font.setBold(bold);
    return font;
}
