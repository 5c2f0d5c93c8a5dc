#include "dashboards/CLRDashboardViewController.h"

#include "appearance/CLRColorsController.h"

#include <QLabel>
#include <QResizeEvent>

#include <algorithm>

CLRDashboardViewController::CLRDashboardViewController(int tab, const CLRColorsController &colors,
                                                       QWidget *parent)
    : QWidget(parent), m_colors(colors), m_tab(tab), m_panel(new QWidget(this)), m_summary(new QLabel(this))
{
    setAutoFillBackground(true);
    m_panel->setObjectName(QStringLiteral("panel"));
    m_panel->hide();
    m_summary->setObjectName(QStringLiteral("summary"));
    m_summary->setAlignment(Qt::AlignCenter);
    m_summary->setTextFormat(Qt::PlainText);
    QFont font = m_summary->font();
    font.setPixelSize(15);
    m_summary->setFont(font);
}

void CLRDashboardViewController::setOpened(bool opened)
{
    m_opened = opened;
    m_panel->setVisible(opened);
    m_summary->setVisible(!opened);
    layOut();
}

int CLRDashboardViewController::openedHeight() const
{
    return std::max(openHeight, m_panel->minimumSizeHint().height());
}

void CLRDashboardViewController::setSummary(const QString &text)
{
    m_summaryText = text;
    layOut();
}

void CLRDashboardViewController::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void CLRDashboardViewController::layOut()
{
    // The panel keeps its open height and is cut by the strip while it slides, so its
    // layout never squeezes; the summary fills the strip, shortened only when too wide.
    m_panel->setGeometry(0, 0, width(), std::max(height(), openedHeight()));
    const QRect strip = rect().adjusted(16, 0, -16, 0);
    m_summary->setGeometry(strip);
    m_summary->setText(m_summary->fontMetrics().elidedText(m_summaryText, Qt::ElideRight, strip.width()));
    m_summary->setToolTip(m_summary->text() == m_summaryText ? QString() : m_summaryText);
}

QColor CLRDashboardViewController::ink() const
{
    return m_colors.textColorForTab(m_tab);
}

void CLRDashboardViewController::setBgColor(const QColor &color)
{
    m_bgColor = color;
}

void CLRDashboardViewController::refreshColors()
{
    QPalette colors = palette();
    colors.setColor(QPalette::Window, m_bgColor);
    setPalette(colors);
    setTextColor(m_summary, ink());
}

bool CLRDashboardViewController::focusFirstControl()
{
    // The window's tab order, from the panel on: the first control inside it that Tab would reach.
    // A part that hands its focus on (a view's viewport) is passed by: the view comes on its own.
    for (QWidget *next = nextInFocusChain(); next != this; next = next->nextInFocusChain()) {
        if (isAncestorOf(next) && !next->focusProxy() && (next->focusPolicy() & Qt::TabFocus) &&
            next->isEnabled() && next->isVisibleTo(this)) {
            next->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return false;
}

void CLRDashboardViewController::setTextColor(QWidget *view, QColor color, qreal alpha)
{
    color.setAlphaF(float(alpha));
    QPalette colors = view->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        colors.setColor(role, color);
    view->setPalette(colors);
}
