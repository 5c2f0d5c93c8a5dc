#pragma once

#include <QColor>

// How far apart two colours are to the eye: the contrast ratio of their relative
// luminances (sRGB), from 1 (the same) to 21 (black on white).
double contrastRatio(const QColor &a, const QColor &b);
// colour, unless it is too faint against the background (some themes give a tab
// the same main and companion colour): then the fallback.
QColor visibleOn(const QColor &color, const QColor &background, const QColor &fallback);
// Black or white, whichever reads better on the colour.
QColor inkOn(const QColor &fill);
