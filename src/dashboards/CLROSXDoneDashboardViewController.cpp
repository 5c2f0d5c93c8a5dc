#include "dashboards/CLROSXDoneDashboardViewController.h"

#include "appearance/CLRColorsController.h"
#include "model/CLRManagedObjectContext.h"
#include "model/CLRTab.h"
#include "model/CLRTask.h"
#include "platform/Clock.h"
#include "time/CLRDatePattern.h"

#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplineSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

constexpr int secondsPerDay = 86400;
constexpr int daysShown = 9;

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
                                                                     QWidget *parent)
    : CLRDashboardViewController(parent), m_context(context),
      m_leftDay(valueLabel("leftDay", Qt::AlignLeft | Qt::AlignTop)),
      m_middleDay(valueLabel("middleDay", Qt::AlignHCenter | Qt::AlignTop)),
      m_rightDay(valueLabel("rightDay", Qt::AlignRight | Qt::AlignTop)),
      m_topVal(valueLabel("topVal", Qt::AlignLeft | Qt::AlignTop)),
      m_midVal(valueLabel("midVal", Qt::AlignLeft | Qt::AlignVCenter)),
      m_bottomVal(valueLabel("bottomVal", Qt::AlignLeft | Qt::AlignBottom))
{
    setObjectName(QStringLiteral("doneDashboard"));
    viewDidLoad();
}

QString CLROSXDoneDashboardViewController::dayName(int n)
{
    const QDateTime moment = Clock::now().addSecs(-qint64(n) * secondsPerDay);
    return CLRDatePattern::format(moment, QStringLiteral("EEEE")).left(3);
}

QString CLROSXDoneDashboardViewController::labelText(const char *name) const
{
    const QLabel *label = findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QString();
}

int CLROSXDoneDashboardViewController::yMajorInterval() const
{
    // A fifth of the span, whole; at least 1, as a zero interval never ends a tick loop.
    return std::max(1, int((m_maxValue - m_minValue) * 0.2f));
}

void CLROSXDoneDashboardViewController::viewDidLoad()
{
    m_leftDay->setText(dayName(8));
    m_middleDay->setText(dayName(4));
    m_rightDay->setText(dayName(0));

    const QDateTime now = Clock::now();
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
    m_startDate = now.addSecs(-qint64(daysShown - 1) * secondsPerDay);
    m_endDate = now;

    m_bottomVal->setText(QString::asprintf("%i", int(m_minValue)));
    m_topVal->setText(QString::asprintf("%i", int(m_maxValue)));
    m_midVal->setText(
        QString::asprintf("%i", int(std::floor(m_minValue + (m_maxValue - m_minValue) * 0.5f))));

    setUpChart();

    auto *days = new QHBoxLayout;
    days->setContentsMargins(0, 0, 0, 0);
    days->addWidget(m_leftDay, 1);
    days->addWidget(m_middleDay, 1);
    days->addWidget(m_rightDay, 1);
    auto *counts = new QVBoxLayout;
    counts->addWidget(m_topVal, 1);
    counts->addWidget(m_midVal, 1);
    counts->addWidget(m_bottomVal, 1);
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(20, 24, 16, 14);
    layout->setHorizontalSpacing(10);
    layout->addWidget(m_graphHostingView, 0, 0);
    layout->addLayout(counts, 0, 1);
    layout->addLayout(days, 1, 0);
    refreshColors();
}

void CLROSXDoneDashboardViewController::setUpChart()
{
    const qreal days = qreal(m_startDate.secsTo(m_endDate) / secondsPerDay);
    auto *series = new QSplineSeries;
    series->setName(QStringLiteral("Date Plot"));
    for (int record = 0; record < m_values.size(); ++record)
        series->append(qreal(record) * secondsPerDay, m_values[record]);

    m_graph = new QChart;
    m_graph->addSeries(series);
    m_graph->legend()->hide();
    m_graph->setBackgroundVisible(false);
    m_graph->setPlotAreaBackgroundVisible(false);
    m_graph->setMargins(QMargins());
    m_graph->setBackgroundRoundness(0);

    auto *x = new QValueAxis;
    x->setRange(0, days * secondsPerDay);
    x->setTickType(QValueAxis::TicksDynamic);
    x->setTickInterval(std::max(1.0, days * secondsPerDay * 0.1));
    x->setMinorTickCount(0);
    auto *y = new QValueAxis;
    y->setRange(m_minValue - 2, m_minValue - 2 + (m_maxValue - m_minValue) + 4);
    y->setTickType(QValueAxis::TicksDynamic);
    y->setTickInterval(yMajorInterval());
    y->setMinorTickCount(5);
    for (QValueAxis *axis : {x, y}) {
        axis->setLabelsVisible(false);
        axis->setVisible(false);
    }
    m_graph->addAxis(x, Qt::AlignBottom);
    m_graph->addAxis(y, Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(y);

    m_graphHostingView = new QChartView(m_graph);
    m_graphHostingView->setObjectName(QStringLiteral("graphHostingView"));
    m_graphHostingView->setRenderHint(QPainter::Antialiasing);
    m_graphHostingView->setFrameShape(QFrame::NoFrame);
    m_graphHostingView->setStyleSheet(QStringLiteral("background: transparent"));
    m_graphHostingView->setMinimumHeight(40);
    // A picture: no key does anything in it, so Tab passes it by.
    m_graphHostingView->setFocusPolicy(Qt::NoFocus);
}

void CLROSXDoneDashboardViewController::refreshColors()
{
    CLRDashboardViewController::refreshColors();
    // The line takes the theme's text colour: white on the dark themes, dark on the light ones.
    const QColor ink = CLRColorsController::sharedController()->textColorForTab(CLRTabDone);
    if (m_graph && !m_graph->series().isEmpty())
        if (auto *series = qobject_cast<QSplineSeries *>(m_graph->series().constFirst()))
            series->setPen(QPen(ink, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (QLabel *label : {m_leftDay, m_middleDay, m_rightDay, m_topVal, m_midVal, m_bottomVal})
        setTextColor(label, ink);
}
