#pragma once

#include "dashboards/CLRDashboardViewController.h"

#include <QDateTime>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QStringList>

class CLRColorsController;
class CLRManagedObjectContext;
class CLRTimeController;
struct CLRChangeSet;
class QLabel;
class QChart;
class QChartView;
class QLineSeries;
class QValueAxis;

// How many tasks the user completed on each of the last nine days, as a
// smooth line with three weekday labels under it and the lowest, middle and
// highest count beside it, each at the height of its count. Closed, the strip
// reads this week's count. Counted again whenever a completion changes while
// the panel is on screen, and each time it comes on screen.
class CLROSXDoneDashboardViewController : public CLRDashboardViewController
{
    Q_OBJECT
public:
    CLROSXDoneDashboardViewController(CLRManagedObjectContext *context, const CLRColorsController &colors,
                                      const CLRTimeController &time, QWidget *parent = nullptr);

    void willOpen() override;
    void refreshColors() override;

    // The weekday n days before now, as its first three letters ("Mon").
    static QString dayName(int n);

    const QStringList &dayStrings() const { return m_dayStrings; }
    // Oldest first: record 0 is eight days ago, record 8 today.
    const QList<int> &values() const { return m_values; }
    float minValue() const { return m_minValue; }
    float maxValue() const { return m_maxValue; }
    QString labelText(const char *name) const;
    // The chart's tick interval on the count axis.
    int yMajorInterval() const;
    // The points the line is drawn through: seconds since the first day, count.
    QList<QPointF> chartPoints() const;
    // Where a day's count lies on the chart, in the dashboard's coordinates.
    QPointF plotPosition(int record) const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Counts the nine days and shows them: labels, line, summary.
    void viewDidLoad();
    void setUpChart();
    void updateChart();
    // Sets each count label at the height of its count.
    void placeValueLabels();
    void objectsDidChange(const CLRChangeSet &changes);
    int countThisWeek() const;

    QPointer<CLRManagedObjectContext> m_context;
    const CLRTimeController &m_time;
    QStringList m_dayStrings;
    QList<int> m_values;
    QList<QDateTime> m_dates;
    QDateTime m_startDate;
    QDateTime m_endDate;
    float m_minValue = 1000;
    float m_maxValue = 0;
    QLabel *m_leftDay;
    QLabel *m_middleDay;
    QLabel *m_rightDay;
    QLabel *m_topVal;
    QLabel *m_midVal;
    QLabel *m_bottomVal;
    QWidget *m_valueAxis;
    QChart *m_graph = nullptr;
    QChartView *m_graphHostingView = nullptr;
    QValueAxis *m_xAxis = nullptr;
    QValueAxis *m_yAxis = nullptr;
    QLineSeries *m_plot = nullptr;
    // Faint lines at the labelled counts, bottom, middle and top.
    QList<QLineSeries *> m_guides;
};
