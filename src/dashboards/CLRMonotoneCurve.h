#pragma once

#include <QList>
#include <QPointF>

// Points along a smooth curve through the given points (x increasing), a
// monotone cubic: between two neighbours it never rises above the higher nor
// dips below the lower, so a day without tasks stays on the zero line and a
// flat stretch stays flat. stepsPerSegment points lead from one given point to
// the next; the given points are on the curve.
QList<QPointF> monotoneCurve(const QList<QPointF> &points, int stepsPerSegment);
