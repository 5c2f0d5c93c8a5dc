#include "dashboards/CLRMonotoneCurve.h"

namespace {

// The slope of the curve at each point (Fritsch and Butland): zero at a peak, a
// valley or next to a flat stretch, else a weighted harmonic mean of the slopes
// on both sides, which keeps each piece between its two ends.
QList<double> tangents(const QList<QPointF> &points)
{
    const qsizetype n = points.size();
    QList<double> width(n - 1);
    QList<double> slope(n - 1);
    for (qsizetype k = 0; k + 1 < n; ++k) {
        width[k] = points[k + 1].x() - points[k].x();
        slope[k] = width[k] > 0 ? (points[k + 1].y() - points[k].y()) / width[k] : 0;
    }
    QList<double> tangent(n, 0.0);
    tangent[0] = slope[0];
    tangent[n - 1] = slope[n - 2];
    for (qsizetype k = 1; k + 1 < n; ++k) {
        const double before = slope[k - 1];
        const double after = slope[k];
        if (before * after <= 0)
            continue;
        const double h0 = width[k - 1];
        const double h1 = width[k];
        tangent[k] = 3 * (h0 + h1) / ((2 * h1 + h0) / before + (h1 + 2 * h0) / after);
    }
    return tangent;
}

} // namespace

QList<QPointF> monotoneCurve(const QList<QPointF> &points, int stepsPerSegment)
{
    if (points.size() < 2 || stepsPerSegment < 1)
        return points;
    const QList<double> tangent = tangents(points);
    QList<QPointF> curve;
    curve.reserve((points.size() - 1) * stepsPerSegment + 1);
    for (qsizetype k = 0; k + 1 < points.size(); ++k) {
        const QPointF &a = points[k];
        const QPointF &b = points[k + 1];
        const double h = b.x() - a.x();
        for (int step = 0; step < stepsPerSegment; ++step) {
            const double t = double(step) / stepsPerSegment;
            // The cubic Hermite basis.
            const double t2 = t * t;
            const double t3 = t2 * t;
            const double y = (2 * t3 - 3 * t2 + 1) * a.y() + (t3 - 2 * t2 + t) * h * tangent[k] +
                             (-2 * t3 + 3 * t2) * b.y() + (t3 - t2) * h * tangent[k + 1];
            curve.append({a.x() + t * h, y});
        }
    }
    curve.append(points.constLast());
    return curve;
}
