/*
 * Lets the user edit a centred plain-text goal in the Organize panel and keeps it in the options.
 * At construction it loads the stored goal, or the default when none is stored. viewWillDisappear
 * saves the goal on close, hide and application quit, and writes only when the text differs from
 * what is stored. Every text change also updates the closed strip's summary.
 */
#include "dashboards/CLROSXOrganizeDashboardViewController.h"

#include "model/CLRTab.h"
#include "settings/CLROptionsController.h"

#include <QCoreApplication>
#include <QTextEdit>
#include <QVBoxLayout>

CLROSXOrganizeDashboardViewController::CLROSXOrganizeDashboardViewController(
    const CLRColorsController &colors, CLROptionsController &options, QWidget *parent)
    : CLRDashboardViewController(CLRTabOrganize, colors, parent), m_options(options),
      m_goalField(new QTextEdit)
{
    setObjectName(QStringLiteral("organizeDashboard"));
    m_goalField->setObjectName(QStringLiteral("goalField"));
    m_goalField->setAcceptRichText(false);
    m_goalField->setFrameShape(QFrame::NoFrame);
    m_goalField->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_goalField->setPlaceholderText(tr("Your goal"));
    m_goalField->setAccessibleName(tr("Your goal"));
    m_goalField->setAccessibleDescription(tr("What you are working towards, kept across restarts"));
    m_goalField->viewport()->setAutoFillBackground(false);
    QFont font = m_goalField->font();
    font.setPixelSize(20);
    m_goalField->setFont(font);
    QTextOption centred = m_goalField->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignCenter);
    m_goalField->document()->setDefaultTextOption(centred);

    auto *layout = new QVBoxLayout(panel());
    layout->setContentsMargins(24, 28, 24, 20);
    layout->addWidget(m_goalField);
    // Closed, the strip reads the goal's first line, or the field's hint while there is none.
    connect(m_goalField, &QTextEdit::textChanged, this, [this] {
        const QString firstLine = goalString().section(QLatin1Char('\n'), 0, 0);
        setSummary(firstLine.isEmpty() ? m_goalField->placeholderText() : firstLine);
    });

    // setPlainText emits textChanged, so the summary handler connected above runs here and the
    // strip reads the goal from the start.
    const std::optional<QString> stored = m_options.goalString();
    setGoalString(stored.value_or(defaultGoal()));
    // A quit closes the window without hiding each panel first.
    connect(qApp, &QCoreApplication::aboutToQuit, this,
            &CLROSXOrganizeDashboardViewController::viewWillDisappear);
    refreshColors();
}

QString CLROSXOrganizeDashboardViewController::defaultGoal()
{
    return tr(
        "Become the enriched person every day. Give value to people around. Create something valuable.");
}

QString CLROSXOrganizeDashboardViewController::goalString() const
{
    return m_goalField->toPlainText();
}

void CLROSXOrganizeDashboardViewController::setGoalString(const QString &goal)
{
    m_goalField->setPlainText(goal);
}

void CLROSXOrganizeDashboardViewController::didClose()
{
    // Closed, the panel is a strip: the goal is out of sight and is kept.
    m_goalField->clearFocus();
    viewWillDisappear();
}

void CLROSXOrganizeDashboardViewController::hideEvent(QHideEvent *event)
{
    viewWillDisappear();
    CLRDashboardViewController::hideEvent(event);
}

// While nothing is stored the comparison always differs, so the first save writes the goal even
// when it equals the default.
void CLROSXOrganizeDashboardViewController::viewWillDisappear()
{
    if (m_options.goalString() != goalString())
        m_options.setGoalString(goalString());
}

// The placeholder takes the ink at half opacity. The transparent base, together with the
// viewport's unfilled background, lets the panel colour show through the field.
void CLROSXOrganizeDashboardViewController::refreshColors()
{
    CLRDashboardViewController::refreshColors();
    setTextColor(m_goalField, ink());
    QPalette colors = m_goalField->palette();
    QColor hint = ink();
    hint.setAlphaF(0.5f);
    colors.setColor(QPalette::PlaceholderText, hint);
    colors.setColor(QPalette::Base, Qt::transparent);
    m_goalField->setPalette(colors);
}
