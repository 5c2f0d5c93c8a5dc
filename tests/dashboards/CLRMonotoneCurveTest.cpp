#include "dashboards/CLRMonotoneCurve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Daily counts, one day apart: the line passes through each and never leaves the range of the two
// days it joins (a spline would dip below zero before a busy day and peak over it).
TEST(CLRMonotoneCurveTest, PassesThroughEachCountWithoutOvershooting)
{
    struct Case
    {
        const char *name;
        std::vector<double> counts;
    };
    const Case cases[] = {
        {"a known week", {3, 0, 5, 7, 2, 2, 9, 4, 1}},
        {"nothing done", {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"one busy day among idle ones", {0, 0, 0, 0, 12, 0, 0, 0, 1}},
        {"a steady climb", {0, 1, 2, 3, 5, 8, 13, 21, 34}},
    };
    constexpr int steps = 8;
    constexpr double day = 86400;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QList<QPointF> points;
        for (std::size_t i = 0; i < c.counts.size(); ++i)
            points.append({double(i) * day, c.counts[i]});
        const QList<QPointF> curve = monotoneCurve(points, steps);
        ASSERT_EQ(curve.size(), (points.size() - 1) * steps + 1);
        for (qsizetype i = 0; i + 1 < points.size(); ++i) {
            EXPECT_EQ(curve[i * steps], points[i]);
            const double low = std::min(points[i].y(), points[i + 1].y());
            const double high = std::max(points[i].y(), points[i + 1].y());
            const bool rising = points[i + 1].y() >= points[i].y();
            for (int step = 1; step <= steps; ++step) {
                const QPointF &at = curve[i * steps + step];
                const QPointF &before = curve[i * steps + step - 1];
                EXPECT_GE(at.y(), low - 1e-9) << "day " << i << " step " << step;
                EXPECT_LE(at.y(), high + 1e-9) << "day " << i << " step " << step;
                // Monotone between two days: no wave inside a stretch either.
                EXPECT_TRUE(rising ? at.y() >= before.y() - 1e-9 : at.y() <= before.y() + 1e-9)
                    << "day " << i << " step " << step;
                EXPECT_GT(at.x(), before.x());
            }
        }
        EXPECT_EQ(curve.constLast(), points.constLast());
    }
}

} // namespace
