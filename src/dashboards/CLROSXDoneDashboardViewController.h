#pragma once

#include "dashboards/CLRDashboardViewController.h"

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QStringList>

class CLRManagedObjectContext;
class QLabel;
class QChart;
class QChartView;

// How many tasks the user completed on each of the last nine days, as a
// smooth line with three weekday labels under it and the lowest, middle and
// highest count beside it. Counted once, when the panel is made.
class CLROSXDoneDashboardViewController : public CLRDashboardViewController
{
    Q_OBJECT
public:
    explicit CLROSXDoneDashboardViewController(CLRManagedObjectContext *context, QWidget *parent = nullptr);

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

private:
    void viewDidLoad();
    void setUpChart();

    QPointer<CLRManagedObjectContext> m_context;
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
    QChart *m_graph = nullptr;
    QChartView *m_graphHostingView = nullptr;
};
