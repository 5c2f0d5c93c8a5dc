/*
 * Counts the tasks completed on each of the last nine days and draws them as a smooth line in a Qt
 * chart, with weekday names below it and the lowest, middle and highest counts beside it. The
 * constructor, willOpen, showEvent and completion changes all lead to viewDidLoad. viewDidLoad
 * refills the counts and label texts, then calls updateChart to rebuild the line, axes and guides
 * from them. placeValueLabels then sets each count label at its count's height, and it runs again
 * whenever the plot area moves. setUpChart must run before anything that touches the chart, the
 * series or the view.
 */
#include "dashboards/CLROSXDoneDashboardViewController.h"

#include "base/Clock.h"
#include "dashboards/CLRMonotoneCurve.h"
#include "model/CLRChangeSet.h"
#include "model/CLRManagedObjectContext.h"
#include "model/CLRTab.h"
#include "model/CLRTask.h"
#include "time/CLRDatePattern.h"
#include "time/CLRLocalTime.h"
#include "time/CLRTimeController.h"

#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

constexpr int secondsPerDay = 86400;
constexpr int daysShown = 9;
// Points drawn between two days: enough for a smooth line at any scale.
constexpr int curveSteps = 16;

// The object name is what labelText looks the label up by; every value label gets a 13-pixel font.
QLabel *valueLabel(const char *name, Qt::Alignment alignment)
{
    auto *label = new QLabel;
    label->setObjectName(QLatin1String(name));
    label->setAlignment(alignment);
    QFont font = label->font();
    font.setPixelSize(13);
    label->setFont(font);
    return label;
}

} // namespace

CLROSXDoneDashboardViewController::CLROSXDoneDashboardViewController(CLRManagedObjectContext *context,
                                                                     const CLRColorsController &colors,
                                                                     const CLRTimeController &time,
                                                                     QWidget *parent)
    : CLRDashboardViewController(CLRTabDone, colors, parent), m_context(context), m_time(time),
      m_leftDay(valueLabel("leftDay", Qt::AlignLeft | Qt::AlignTop)),
      m_middleDay(valueLabel("middleDay", Qt::AlignHCenter | Qt::AlignTop)),
      m_rightDay(valueLabel("rightDay", Qt::AlignRight | Qt::AlignTop)),
      m_topVal(valueLabel("topVal", Qt::AlignLeft | Qt::AlignVCenter)),
      m_midVal(valueLabel("midVal", Qt::AlignLeft | Qt::AlignVCenter)),
      m_bottomVal(valueLabel("bottomVal", Qt::AlignLeft | Qt::AlignVCenter)), m_valueAxis(new QWidget)
{
    setObjectName(QStringLiteral("doneDashboard"));
    m_valueAxis->setObjectName(QStringLiteral("valueAxis"));
    // The counts sit beside the line at the height of their values, not in a layout of their own.
    for (QLabel *label : {m_topVal, m_midVal, m_bottomVal})
        label->setParent(m_valueAxis);
    // Comes before the layout and the connect below, which use the view and the chart it creates;
    // until then both are null.
    setUpChart();

    auto *days = new QHBoxLayout;
    days->setContentsMargins(0, 0, 0, 0);
    days->addWidget(m_leftDay, 1);
    days->addWidget(m_middleDay, 1);
    days->addWidget(m_rightDay, 1);
    auto *layout = new QGridLayout(panel());
    layout->setContentsMargins(20, 24, 16, 14);
    layout->setHorizontalSpacing(10);
    layout->setVerticalSpacing(6);
    layout->addWidget(m_graphHostingView, 0, 0);
    layout->addWidget(m_valueAxis, 0, 1);
    layout->addLayout(days, 1, 0);
    layout->setRowStretch(0, 1);
    layout->setColumnStretch(0, 1);

    // The plot area moves on every resize, so the label heights have to be worked out again from
    // the new mapping.
    connect(m_graph, &QChart::plotAreaChanged, this, &CLROSXDoneDashboardViewController::placeValueLabels);
    // Without a context no change signal is wired, and viewDidLoad counts zero for every day.
    if (m_context)
        connect(m_context, &CLRManagedObjectContext::objectsDidChange, this,
                &CLROSXDoneDashboardViewController::objectsDidChange);
    viewDidLoad();
    refreshColors();
}

// Steps back n whole 86400-second spans from now, formats the full weekday name and keeps three
// characters, so n = 0 names today.
QString CLROSXDoneDashboardViewController::dayName(int n)
{
    const QDateTime moment = Clock::now().addSecs(-qint64(n) * secondsPerDay);
    return CLRDatePattern::format(moment, QStringLiteral("EEEE")).left(3);
}

// Returns an empty string when no child carries that name.
QString CLROSXDoneDashboardViewController::labelText(const char *name) const
{
    const QLabel *label = findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QString();
}

// Counts from 3 to 13 give a span of 10 and a tick every 2, while any span under 5 rounds down to
// 0 and is raised to 1.
int CLROSXDoneDashboardViewController::yMajorInterval() const
{
    // A fifth of the span, whole; at least 1, as a zero interval never ends a tick loop.
    return std::max(1, int((m_maxValue - m_minValue) * 0.2f));
}

QList<QPointF> CLROSXDoneDashboardViewController::chartPoints() const
{
    return m_plot->points();
}

// Takes the same x the line uses (record × 86400) and the record's count, which is 0 for an
// out-of-range record. It then maps the point from chart values to the chart item, to the scene,
// to the view and finally to this widget.
QPointF CLROSXDoneDashboardViewController::plotPosition(int record) const
{
    const QPointF value(qreal(record) * secondsPerDay, m_values.value(record));
    const QPointF inScene = m_graph->mapToScene(m_graph->mapToPosition(value, m_plot));
    const QPoint inView = m_graphHostingView->mapFromScene(inScene);
    return m_graphHostingView->viewport()->mapTo(this, inView);
}

void CLROSXDoneDashboardViewController::willOpen()
{
    viewDidLoad();
}

void CLROSXDoneDashboardViewController::showEvent(QShowEvent *event)
{
    CLRDashboardViewController::showEvent(event);
    // A new day may have begun since the last count.
    viewDidLoad();
}

// A hidden panel skips the recount, since showEvent counts again anyway. Any insert or delete
// counts as a completion change, but an update counts only if CompletedDate is among its changed
// keys, and the loop stops at the first such update.
void CLROSXDoneDashboardViewController::objectsDidChange(const CLRChangeSet &changes)
{
    if (!isVisible())
        return;
    bool completions = !changes.inserted.isEmpty() || !changes.deleted.isEmpty();
    for (auto it = changes.updated.cbegin(); !completions && it != changes.updated.cend(); ++it)
        completions = it.value().contains(CLRTaskKey::CompletedDate);
    if (completions)
        viewDidLoad();
}

void CLROSXDoneDashboardViewController::viewDidLoad()
{
    // Records 0, 4 and 8 sit at the left end, middle and right end of the line, which is why these
    // are 8, 4 and 0 days ago.
    m_leftDay->setText(dayName(8));
    m_middleDay->setText(dayName(4));
    m_rightDay->setText(dayName(0));

    const QDateTime now = Clock::now();
    m_dayStrings.clear();
    m_values.clear();
    m_dates.clear();
    // The first count replaces both starting values, so after the loop they hold the real lowest
    // and highest counts.
    m_minValue = 1000;
    m_maxValue = 0;
    for (int n = daysShown - 1; n >= 0; --n) {
        m_dayStrings.append(dayName(n));
        const int count = m_context ? CLRTask::numberOfDoneTasks(n, m_context) : 0;
        m_minValue = std::min(m_minValue, float(count));
        m_maxValue = std::max(m_maxValue, float(count));
        m_values.append(count);
        m_dates.append(now.addSecs(-qint64(n) * secondsPerDay));
    }
    // The start and end dates span exactly eight days, which updateChart turns into the width of
    // the x axis.
    m_startDate = now.addSecs(-qint64(daysShown - 1) * secondsPerDay);
    m_endDate = now;

    // updateChart and placeValueLabels read these texts back as numbers, so the texts must be set
    // first. The middle is rounded down: counts from 2 to 7 give 4.
    m_bottomVal->setText(QString::asprintf("%i", int(m_minValue)));
    m_topVal->setText(QString::asprintf("%i", int(m_maxValue)));
    m_midVal->setText(
        QString::asprintf("%i", int(std::floor(m_minValue + (m_maxValue - m_minValue) * 0.5f))));
    updateChart();
    setSummary(tr("%n done this week", nullptr, countThisWeek()));
}

// Sums the newest records, today first, for as many days as lie between the two dates, capped at
// nine. A 3-day gap adds today, yesterday and the day before, and a gap of zero or less gives 0.
int CLROSXDoneDashboardViewController::countThisWeek() const
{
    // The user days from the week's first day start up to today, today included.
    const QDateTime weekStart = CLRLocalTime::addDays(m_time.beginningOfWeek(), -7);
    const QDateTime tomorrow = m_time.dateWithSnooze(CLRSnoozeTomorrow);
    const qint64 days = CLRLocalTime::date(weekStart).daysTo(CLRLocalTime::date(tomorrow));
    int count = 0;
    for (qint64 n = 0; n < std::min<qint64>(days, m_values.size()); ++n)
        count += m_values[m_values.size() - 1 - n];
    return count;
}

void CLROSXDoneDashboardViewController::setUpChart()
{
    m_plot = new QLineSeries;
    m_plot->setName(QStringLiteral("Date Plot"));
    m_graph = new QChart;
    // The three guide series come first, in the order bottom, middle, top, which matches the label
    // order in updateChart.
    for (int guide = 0; guide < 3; ++guide) {
        m_guides.append(new QLineSeries);
        m_graph->addSeries(m_guides.constLast());
    }
    m_graph->addSeries(m_plot);
    m_graph->legend()->hide();
    m_graph->setBackgroundVisible(false);
    m_graph->setPlotAreaBackgroundVisible(false);
    // Room for the line's round ends at the first and the last day.
    m_graph->setMargins(QMargins(3, 0, 3, 0));
    m_graph->layout()->setContentsMargins(0, 0, 0, 0);
    m_graph->setBackgroundRoundness(0);

    m_xAxis = new QValueAxis;
    m_xAxis->setTickType(QValueAxis::TicksDynamic);
    m_xAxis->setMinorTickCount(0);
    m_yAxis = new QValueAxis;
    m_yAxis->setTickType(QValueAxis::TicksDynamic);
    m_yAxis->setMinorTickCount(5);
    for (QValueAxis *axis : {m_xAxis, m_yAxis}) {
        axis->setLabelsVisible(false);
        axis->setVisible(false);
    }
    m_graph->addAxis(m_xAxis, Qt::AlignBottom);
    m_graph->addAxis(m_yAxis, Qt::AlignLeft);
    // Every series, guides included, is tied to both hidden axes so they all share one
    // value-to-pixel mapping.
    for (QAbstractSeries *series : m_graph->series()) {
        series->attachAxis(m_xAxis);
        series->attachAxis(m_yAxis);
    }

    m_graphHostingView = new QChartView(m_graph);
    m_graphHostingView->setObjectName(QStringLiteral("graphHostingView"));
    m_graphHostingView->setRenderHint(QPainter::Antialiasing);
    m_graphHostingView->setFrameShape(QFrame::NoFrame);
    m_graphHostingView->setStyleSheet(QStringLiteral("background: transparent"));
    m_graphHostingView->setMinimumHeight(40);
    // A picture: no key does anything in it, so Tab passes it by.
    m_graphHostingView->setFocusPolicy(Qt::NoFocus);
}

void CLROSXDoneDashboardViewController::updateChart()
{
    // The division is done in whole seconds before the conversion, so the eight-day span gives
    // days = 8 and width = 691200, and record 8 lands on the right edge.
    const qreal days = qreal(m_startDate.secsTo(m_endDate) / secondsPerDay);
    const qreal width = days * secondsPerDay;
    QList<QPointF> counts;
    for (int record = 0; record < m_values.size(); ++record)
        counts.append({qreal(record) * secondsPerDay, qreal(m_values[record])});
    // A monotone line: it never overshoots a day's count, so it stays within the axis.
    m_plot->replace(monotoneCurve(counts, curveSteps));
    m_xAxis->setRange(0, width);
    m_xAxis->setTickInterval(std::max(1.0, width * 0.1));
    // The range runs from two below the lowest count to two above the highest, so counts from 1 to
    // 5 give −1 to 7 and the thick line never touches an edge.
    m_yAxis->setRange(m_minValue - 2, m_minValue - 2 + (m_maxValue - m_minValue) + 4);
    m_yAxis->setTickInterval(yMajorInterval());

    // Equal counts share one label and one guide.
    const QList<QLabel *> labels = {m_bottomVal, m_midVal, m_topVal};
    int widest = 0;
    for (int index = 0; index < labels.size(); ++index) {
        QLabel *label = labels[index];
        const qreal value = label->text().toInt();
        // The bottom label always shows. The middle one shows only if it differs from both the
        // bottom and the top, and the top one only if it differs from the bottom. Counts from 3 to
        // 4 give a middle of 3, so the middle label and its guide are hidden.
        const bool shown = index == 0 || (label->text() != m_bottomVal->text() &&
                                          (index == 2 || label->text() != m_topVal->text()));
        label->setVisible(shown);
        label->adjustSize();
        widest = std::max(widest, label->width());
        m_guides[index]->replace({QPointF(0, value), QPointF(width, value)});
        m_guides[index]->setVisible(shown);
    }
    // The width is measured over all three labels, hidden ones too, so the column does not jump
    // when one reappears.
    m_valueAxis->setFixedWidth(widest);
    placeValueLabels();
}

// Maps each count at x = 0 through the chart, scene, view and panel into the axis column to find
// its centre height. The label is then clamped to stay inside the column, and it sits at the top
// if it is taller than the column.
void CLROSXDoneDashboardViewController::placeValueLabels()
{
    for (QLabel *label : {m_bottomVal, m_midVal, m_topVal}) {
        const QPointF inChart = m_graph->mapToPosition(QPointF(0, label->text().toInt()), m_plot);
        const QPoint inView = m_graphHostingView->mapFromScene(m_graph->mapToScene(inChart));
        const QPoint inPanel = m_graphHostingView->viewport()->mapTo(panel(), inView);
        const int centre = m_valueAxis->mapFrom(panel(), inPanel).y();
        const int top =
            std::clamp(centre - label->height() / 2, 0, std::max(0, m_valueAxis->height() - label->height()));
        label->setGeometry(0, top, m_valueAxis->width(), label->height());
    }
}

void CLROSXDoneDashboardViewController::refreshColors()
{
    CLRDashboardViewController::refreshColors();
    // The line takes the theme's text colour: white on the dark themes, dark on the light ones.
    const QColor ink = this->ink();
    m_plot->setPen(QPen(ink, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QColor faint = ink;
    // The guides use the same colour as the line at 22% opacity.
    faint.setAlphaF(0.22f);
    for (QLineSeries *guide : std::as_const(m_guides))
        guide->setPen(QPen(faint, 1.0, Qt::DashLine));
    for (QLabel *label : {m_leftDay, m_middleDay, m_rightDay, m_topVal, m_midVal, m_bottomVal})
        setTextColor(label, ink);
}
