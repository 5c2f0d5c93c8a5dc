/*
 * Builds and drives the Do tab's focus panel. Two minute fields set the current task's focus and
 * relax lengths. Two half dials stacked into one circle show how far the current phase has gone,
 * and a flat button in the middle starts or pauses the timer. State comes from CLRFocusController:
 * stateChanged selects starting, pausing or switching, a 100 ms timer refreshes the time left and
 * the dials, and a finished drag writes the elapsed time back and reschedules notifications.
 * willOpen reloads fields, steps and mode from the current task each time the panel opens.
 */
#include "dashboards/CLROSXDoDashboardViewController.h"

#include "appearance/CLRColorsController.h"
#include "appearance/CLRContrast.h"
#include "base/Clock.h"
#include "dashboards/CLRCircularIndicator.h"
#include "focus/CLRFocusController.h"
#include "focus/CLRFocusTimeLeft.h"
#include "model/CLRFocusSeconds.h"
#include "model/CLRNotificationScheduling.h"
#include "model/CLRTab.h"
#include "model/CLRTask.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int dialDiameter = 176;
// Whole minutes; the integer division drops any leftover seconds of the controller's defaults.
constexpr int defaultFocusMinutes = CLRFocusController::defaultFocusTime / 60;
constexpr int defaultRelaxMinutes = CLRFocusController::defaultRelaxTime / 60;
// The dials overlap by their margins so that their arcs meet in one circle.
constexpr int dialMargin = 10;

QLabel *label(const QString &text, const char *name, int pixelSize, Qt::Alignment alignment = Qt::AlignLeft)
{
    auto *label = new QLabel(text);
    label->setObjectName(QLatin1String(name));
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    label->setFont(font);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

// A length: its title over its field and unit.
QVBoxLayout *setupBox(QLabel *title, QLineEdit *field, QLabel *unit)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    row->addWidget(field);
    row->addWidget(unit);
    auto *box = new QVBoxLayout;
    box->setSpacing(4);
    box->addWidget(title);
    box->addLayout(row);
    return box;
}

QLineEdit *minutesField(const char *name)
{
    auto *field = new QLineEdit;
    field->setObjectName(QLatin1String(name));
    // The validator limits typed text to 0 through 999, but an empty field still passes through
    // textEdited.
    field->setValidator(new QIntValidator(0, 999, field));
    field->setAlignment(Qt::AlignCenter);
    field->setFixedWidth(44);
    return field;
}

// A length as the panel shows it: whole minutes, or the default where it has none yet.
int shownMinutes(std::optional<double> seconds, int fallback)
{
    // For example, 90 seconds shows 1, while 30 seconds gives 0 and shows the fallback instead.
    const int minutes = focusSeconds(seconds) / 60;
    return minutes < 1 ? fallback : minutes;
}

} // namespace

CLROSXDoDashboardViewController::CLROSXDoDashboardViewController(const CLRColorsController &colors,
                                                                 CLRFocusController &focus,
                                                                 CLRNotificationScheduling *notifications,
                                                                 QWidget *parent)
    : CLRDashboardViewController(CLRTabDo, colors, parent), m_focus(focus), m_notifications(notifications),
      m_focusMinutesField(minutesField("focusMinutesField")),
      m_relaxMinutesField(minutesField("relaxMinutesField")),
      m_focusMinutesLabel(label(tr("minutes"), "focusMinutesLabel", 12)),
      m_relaxMinutesLabel(label(tr("minutes"), "relaxMinutesLabel", 12)),
      m_focusTitleLabel(label(tr("Focus"), "focusTitleLabel", 15)),
      m_relaxTitleLabel(label(tr("Relax"), "relaxTitleLabel", 15)),
      m_focusingLabel(label(tr("Focusing"), "focusingLabel", 14, Qt::AlignRight)),
      m_relaxingLabel(label(tr("Relaxing"), "relaxingLabel", 14, Qt::AlignRight))
{
    setObjectName(QStringLiteral("doDashboard"));
    // The slot runs every 100 ms, so the seconds shown trail the clock by at most a tenth of a
    // second.
    m_timer.setInterval(100);
    connect(&m_timer, &QTimer::timeout, this, &CLROSXDoDashboardViewController::secondElapsed);

    // On a grid: the focus setup and caption beside the upper half of the dials,
    // the relax ones beside the lower half.
    auto *focusSetup = setupBox(m_focusTitleLabel, m_focusMinutesField, m_focusMinutesLabel);
    auto *relaxSetup = setupBox(m_relaxTitleLabel, m_relaxMinutesField, m_relaxMinutesLabel);
    auto *grid = new QGridLayout(panel());
    // The margins leave each row as high as half the dials.
    const int margin = (openHeight - dialDiameter - 2 * dialMargin) / 2;
    grid->setContentsMargins(16, margin, 16, margin);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(0);
    grid->setRowStretch(0, 1);
    grid->setRowStretch(1, 1);
    grid->addLayout(focusSetup, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addLayout(relaxSetup, 1, 0, Qt::AlignLeft | Qt::AlignVCenter);
    // The dial stage spans both rows of the middle column, so each row sits beside one half.
    grid->addWidget(createDials(), 0, 1, 2, 1, Qt::AlignCenter);
    grid->addWidget(m_focusingLabel, 0, 2, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(m_relaxingLabel, 1, 2, Qt::AlignRight | Qt::AlignVCenter);
    // Equal stretch on the outer columns keeps the dials centred across the panel.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);

    // The fields sit under their titles, the button shows a glyph and the dials are drawn: screen
    // readers get words.
    m_focusMinutesField->setAccessibleName(tr("Focus minutes"));
    m_focusMinutesField->setAccessibleDescription(tr("How long a focus period lasts"));
    m_relaxMinutesField->setAccessibleName(tr("Relax minutes"));
    m_relaxMinutesField->setAccessibleDescription(tr("How long a relax period lasts"));
    m_playButton->setAccessibleName(tr("Focus timer"));
    m_playButton->setAccessibleDescription(tr("Starts or pauses the focus timer"));
    m_topCircularIndicator->setAccessibleName(tr("Focus dial"));
    m_topCircularIndicator->setAccessibleDescription(
        tr("How much of the focus period has passed; the arrow keys move it"));
    m_bottomCircularIndicator->setAccessibleName(tr("Relax dial"));
    m_bottomCircularIndicator->setAccessibleDescription(
        tr("How much of the relax period has passed; the arrow keys move it"));

    connect(m_focusMinutesField, &QLineEdit::textEdited, this,
            &CLROSXDoDashboardViewController::setFocusString);
    connect(m_relaxMinutesField, &QLineEdit::textEdited, this,
            &CLROSXDoDashboardViewController::setRelaxString);
    connect(m_playButton, &QPushButton::clicked, this, &CLROSXDoDashboardViewController::startPressed);
    // While the button is held down the time is shown darker; release restores it.
    connect(m_playButton, &QPushButton::pressed, this, [this] { setMiddleLabelDimmed(true); });
    connect(m_playButton, &QPushButton::released, this, [this] { setMiddleLabelDimmed(false); });
    connect(&m_focus, &CLRFocusController::stateChanged, this,
            &CLROSXDoDashboardViewController::focusStateChanged);
    connect(&m_focus, &CLRFocusController::currentTaskChanged, this,
            &CLROSXDoDashboardViewController::refreshSummary);
    // The layout stays as it is while the setup hides for a running timer.
    for (QWidget *view : setupViews()) {
        // Hidden setup views keep their space, so the dials do not shift when the timer starts.
        QSizePolicy policy = view->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        view->setSizePolicy(policy);
    }

    for (CLRCircularIndicator *dial : {m_topCircularIndicator, m_bottomCircularIndicator}) {
        dial->setIndicatorWidth(3.0);
        dial->setClockwise(true);
        connect(dial, &CLRCircularIndicator::userDidStartDragging, this,
                &CLROSXDoDashboardViewController::userDidStartDragging);
        connect(dial, &CLRCircularIndicator::userDidDrag, this,
                &CLROSXDoDashboardViewController::userDidDrag);
        connect(dial, &CLRCircularIndicator::userDidEndDragging, this,
                &CLROSXDoDashboardViewController::userDidEndDragging);
    }
    m_topCircularIndicator->setIsUp(true);
    // These starting positions are replaced by updateSliderPositions, which showPausedState calls
    // below.
    m_topCircularIndicator->setPercentage(0.3);
    m_bottomCircularIndicator->setIsUp(false);
    m_bottomCircularIndicator->setPercentage(0);
    refreshColors();
    showPausedState();
    refreshSummary();
}

QWidget *CLROSXDoDashboardViewController::createDials()
{
    // One circle: the focus half on top, the relax half below, the time left in the middle.
    const int side = dialDiameter + 2 * dialMargin;
    // With dialDiameter 176 and margin 10, side is 196 and half is 108. The lower half starts at y
    // 88, so the halves overlap by 20 and both centres land on y 98, which is side / 2.
    const int half = dialDiameter / 2 + 2 * dialMargin;
    auto *stage = new QWidget;
    stage->setObjectName(QStringLiteral("dials"));
    stage->setFixedSize(side, side);
    m_topCircularIndicator = new CLRCircularIndicator(stage);
    m_topCircularIndicator->setObjectName(QStringLiteral("topCircularIndicator"));
    m_topCircularIndicator->setGeometry(0, 0, side, half);
    m_bottomCircularIndicator = new CLRCircularIndicator(stage);
    m_bottomCircularIndicator->setObjectName(QStringLiteral("bottomCircularIndicator"));
    m_bottomCircularIndicator->setGeometry(0, dialDiameter / 2, side, half);

    const int centreY = side / 2;
    m_middleLabel = label(QString(), "middleLabel", 38, Qt::AlignHCenter);
    m_middleLabel->setParent(stage);
    m_middleLabel->setGeometry(0, centreY - 30, side, 48);
    // The labels let clicks through; the button, created after them, lies on top and receives the
    // clicks.
    m_middleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_minutesOrSecondsLabel = label(tr("minutes"), "minutesOrSecondsLabel", 12, Qt::AlignHCenter);
    m_minutesOrSecondsLabel->setParent(stage);
    m_minutesOrSecondsLabel->setGeometry(0, centreY + 18, side, 18);
    m_minutesOrSecondsLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The button covers the middle: shown as a play sign when stopped, it is
    // the time itself while running, and a click on it pauses.
    m_playButton = new QPushButton(stage);
    m_playButton->setObjectName(QStringLiteral("playButton"));
    m_playButton->setFlat(true);
    m_playButton->setCursor(Qt::PointingHandCursor);
    // A click leaves the keyboard where it was, so no focus frame stays on the middle after the
    // timer's alert has come and gone; Tab still reaches it, and its ring is drawn like the dials'.
    m_playButton->setFocusPolicy(Qt::TabFocus);
    // A 120 by 68 button centred on the stage's middle, so it covers the time labels.
    m_playButton->setGeometry(side / 2 - 60, centreY - 34, 120, 68);
    QFont play = m_playButton->font();
    play.setPixelSize(40);
    m_playButton->setFont(play);
    m_playButton->setToolTip(tr("Start or pause the focus timer"));
    return stage;
}

bool CLROSXDoDashboardViewController::focusIsActive() const
{
    const CLRTask *task = m_focus.currentTask();
    // With no current task this counts as focusing, which selects the top dial.
    return !task || task->focusIsActive();
}

void CLROSXDoDashboardViewController::willOpen()
{
    refreshColors();
    m_focus.consolidateTopTask();
    const CLRTask *task = m_focus.currentTask();
    // A task without a usable length shows the controller's default minutes.
    setFocusValue(shownMinutes(task ? task->focusTime() : std::nullopt, defaultFocusMinutes));
    setRelaxValue(shownMinutes(task ? task->relaxTime() : std::nullopt, defaultRelaxMinutes));
    // Steps are recomputed after both values are set, so one press matches the new lengths.
    updateKeyboardSteps();
    if (m_focus.taskIsRunning())
        starting();
    else
        showPausedState();
    refreshSummary();
}

void CLROSXDoDashboardViewController::didClose()
{
    m_focusMinutesField->clearFocus();
    m_relaxMinutesField->clearFocus();
}

void CLROSXDoDashboardViewController::setFocusValue(int minutes)
{
    m_focusValue = minutes;
    // The flag skips one field update and clears itself. setFocusValue and setRelaxValue share it,
    // so it must be set just before the one call it is meant for.
    if (m_ignoreUpdate) {
        m_ignoreUpdate = false;
        return;
    }
    m_focusString = QString::number(minutes);
    m_focusMinutesField->setText(m_focusString);
}

void CLROSXDoDashboardViewController::setRelaxValue(int minutes)
{
    m_relaxValue = minutes;
    if (m_ignoreUpdate) {
        m_ignoreUpdate = false;
        return;
    }
    m_relaxString = QString::number(minutes);
    m_relaxMinutesField->setText(m_relaxString);
}

void CLROSXDoDashboardViewController::setFocusString(const QString &text)
{
    m_focusString = text;
    // The field keeps what the user typed ("05" stays "05").
    m_ignoreUpdate = true;
    // An empty field gives toInt's 0, so the task's focus time is set to 0 seconds.
    setFocusValue(text.toInt());
    if (CLRTask *task = m_focus.currentTask())
        task->setFocusTime(m_focusValue * 60);
    updateKeyboardSteps();
    refreshSummary();
}

void CLROSXDoDashboardViewController::setRelaxString(const QString &text)
{
    m_relaxString = text;
    m_ignoreUpdate = true;
    setRelaxValue(text.toInt());
    if (CLRTask *task = m_focus.currentTask())
        task->setRelaxTime(m_relaxValue * 60);
    updateKeyboardSteps();
    refreshSummary();
}

void CLROSXDoDashboardViewController::updateKeyboardSteps()
{
    // An arrow key moves a dial by one minute of its phase.
    m_topCircularIndicator->setKeyboardStep(m_focusValue > 0 ? 1.0 / m_focusValue : 1.0);
    m_bottomCircularIndicator->setKeyboardStep(m_relaxValue > 0 ? 1.0 / m_relaxValue : 1.0);
}

QString CLROSXDoDashboardViewController::middleLabelText() const
{
    return m_middleLabel->text();
}

void CLROSXDoDashboardViewController::focusStateChanged(CLRFocusState state)
{
    switch (state) {
    case CLRFocusStateFocusing:
    case CLRFocusStateRelaxing:
        starting();
        break;
    case CLRFocusStatePaused:
    case CLRFocusStateRelaxDone:
    case CLRFocusStateFocusDoneNoRelax:
        pausing();
        break;
    case CLRFocusStateFocusDone:
        switching();
        break;
    default:
        break;
    }
    refreshSummary();
}

void CLROSXDoDashboardViewController::refreshSummary()
{
    const CLRTask *task = m_focus.currentTask();
    QString state = tr("Stopped");
    if (m_focus.taskIsRunning())
        state = focusIsActive() ? tr("Focusing") : tr("Relaxing");
    setSummary(tr("%1 · Focus %2 min · Relax %3 min")
                   .arg(state)
                   .arg(shownMinutes(task ? task->focusTime() : std::nullopt, defaultFocusMinutes))
                   .arg(shownMinutes(task ? task->relaxTime() : std::nullopt, defaultRelaxMinutes)));
}

void CLROSXDoDashboardViewController::showEvent(QShowEvent *event)
{
    CLRDashboardViewController::showEvent(event);
    // The summary is refreshed each time the dashboard is shown, since focus state may have
    // changed while it was hidden.
    refreshSummary();
}

void CLROSXDoDashboardViewController::starting()
{
    showRunningState();
    m_timer.start();
}

void CLROSXDoDashboardViewController::pausing()
{
    m_timer.stop();
    showPausedState();
}

void CLROSXDoDashboardViewController::switching()
{
    showRunningState();
    // The time and dials update at once rather than at the next tick; the timer is not started
    // here.
    secondElapsed();
}

void CLROSXDoDashboardViewController::secondElapsed()
{
    // During a drag the middle label and dials follow the pointer, and ticks must not overwrite
    // them.
    if (m_userIsDragging)
        return;
    // The time left as the title line counts it, within the phase.
    const CLRTask *task = m_focus.currentTask();
    const int length = task ? currentPhaseLength(*task) : 0;
    // Clamped to the phase, so -3 seconds shows 0:00 and 1600 seconds left in a 1500-second phase
    // shows 25:00.
    const double left = task ? std::clamp(focusSecondsLeft(*task, Clock::now()), 0.0, double(length)) : 0;
    showTimeLeft(int(left), false);
    updateSliderPositions();
}

void CLROSXDoDashboardViewController::startPressed()
{
    m_focus.startPauseToggle();
    updateSliderPositions();
    setMiddleLabelDimmed(false);
}

void CLROSXDoDashboardViewController::updateMiddleLabelProgress(float progress, bool isFocusDrag, bool isDrag)
{
    const CLRTask *task = m_focus.currentTask();
    const int length = task ? focusSeconds(isFocusDrag ? task->focusTime() : task->relaxTime()) : 0;
    // A focus dial at 0.3 of a 1500-second phase leaves 0.7 × 1500 = 1050 seconds, shown during a
    // drag as 17:00.
    showTimeLeft(int(std::trunc((1.0 - double(progress)) * length)), isDrag);
}

void CLROSXDoDashboardViewController::showTimeLeft(int remaining, bool isDrag)
{
    // Flooring plus the max with 0 keeps a negative remainder from showing negative minutes.
    const int minutes = std::max(0, int(std::floor(remaining / 60.0)));
    // A drag shows whole minutes only; otherwise the seconds come from the remainder.
    const int seconds = isDrag ? 0 : remaining % 60;
    m_middleLabel->setText(QString::asprintf("%i:%02i", minutes, std::max(0, seconds)));
    m_minutesOrSecondsLabel->setText(tr("minutes"));
    m_playButton->setText(QString());
}

void CLROSXDoDashboardViewController::updateSliderPositions()
{
    const float progress = m_focus.normalizedProgress();
    // The active phase's dial takes the controller's progress and the other is reset to empty.
    CLRCircularIndicator *current = focusIsActive() ? m_topCircularIndicator : m_bottomCircularIndicator;
    CLRCircularIndicator *other =
        current == m_topCircularIndicator ? m_bottomCircularIndicator : m_topCircularIndicator;
    current->setPercentage(progress);
    other->setPercentage(0);
}

void CLROSXDoDashboardViewController::showRunningState()
{
    showSetupViews(true);
    activateProperSlider(focusIsActive() ? m_topCircularIndicator : m_bottomCircularIndicator);
    // Mode 1 while focusing and mode 2 while relaxing, matching the rows of show's table.
    show(focusIsActive() ? 1 : 2);
    updateSliderPositions();
}

void CLROSXDoDashboardViewController::showPausedState()
{
    showSetupViews(false);
    activateProperSlider(focusIsActive() ? m_topCircularIndicator : m_bottomCircularIndicator);
    show(0);
    showProperPausedMiddleLabel();
    updateSliderPositions();
}

QList<QWidget *> CLROSXDoDashboardViewController::setupViews() const
{
    return {m_focusTitleLabel,   m_relaxTitleLabel,   m_focusMinutesField,
            m_relaxMinutesField, m_focusMinutesLabel, m_relaxMinutesLabel};
}

void CLROSXDoDashboardViewController::showSetupViews(bool running)
{
    for (QWidget *view : setupViews())
        view->setVisible(!running);
    m_minutesOrSecondsLabel->setVisible(running);
}

void CLROSXDoDashboardViewController::activateProperSlider(CLRCircularIndicator *active)
{
    CLRCircularIndicator *other =
        active == m_topCircularIndicator ? m_bottomCircularIndicator : m_topCircularIndicator;
    active->setAlpha(1);
    active->setCircleVisible(true);
    other->setAlpha(0);
    other->setCircleVisible(false);
    other->setPercentage(0);
}

void CLROSXDoDashboardViewController::show(int mode)
{
    // Columns are the top dial, the bottom dial, the Focusing caption and the Relaxing caption.
    // Row 0 (paused) shows both dials and hides both captions; row 1 dims the relax side; row 2
    // dims the focus side. Other modes are clamped into range.
    static constexpr qreal alphas[3][4] = {{1, 1, 0, 0}, {1, 0.5, 1, 0.5}, {0.5, 1, 0.5, 1}};
    const qreal *row = alphas[std::clamp(mode, 0, 2)];
    // These alphas override what activateProperSlider just set. The inactive dial still draws
    // nothing, since its track is hidden and its value is 0, unless it holds keyboard focus.
    m_topCircularIndicator->setAlpha(row[0]);
    m_bottomCircularIndicator->setAlpha(row[1]);
    m_focusingAlpha = row[2];
    m_relaxingAlpha = row[3];
    refreshColors();
}

void CLROSXDoDashboardViewController::showProperPausedMiddleLabel()
{
    m_middleLabel->setText(QString());
    // U+25B6 U+FE0E: the play triangle as text, never as a coloured emoji.
    m_playButton->setText(QStringLiteral("\u25B6\uFE0E"));
}

void CLROSXDoDashboardViewController::userDidStartDragging(CLRCircularIndicator *indicator)
{
    m_userIsDragging = true;
    activateProperSlider(indicator);
    const bool running = m_focus.taskIsRunning();
    // When paused the dragged dial is still activated, but the table's paused row is used.
    show(running ? (indicator == m_topCircularIndicator ? 1 : 2) : 0);
}

void CLROSXDoDashboardViewController::userDidDrag(CLRCircularIndicator *indicator, qreal progress)
{
    updateMiddleLabelProgress(float(progress), indicator == m_topCircularIndicator, true);
}

void CLROSXDoDashboardViewController::userDidEndDragging(CLRCircularIndicator *indicator)
{
    // The controller receives one minus the dial's fraction; for example, a dial left at 0.3
    // passes 0.7.
    const float remaining = float(1.0 - indicator->percentage());
    if (indicator == m_topCircularIndicator)
        m_focus.setFocusElapsed(remaining);
    else
        m_focus.setRelaxElapsed(remaining);
    m_userIsDragging = false;
    // When paused the play sign is restored, since the drag left a time in the middle label.
    if (!m_focus.taskIsRunning())
        showProperPausedMiddleLabel();
    // A null scheduler means nothing is rescheduled.
    if (m_notifications)
        m_notifications->rescheduleAll();
}

void CLROSXDoDashboardViewController::setMiddleLabelDimmed(bool dimmed)
{
    QColor shade = ink();
    if (dimmed)
        shade = shade.darker(118); // about 0.85 of its brightness
    QPalette colors = m_middleLabel->palette();
    colors.setColor(QPalette::WindowText, shade);
    m_middleLabel->setPalette(colors);
}

void CLROSXDoDashboardViewController::refreshColors()
{
    CLRDashboardViewController::refreshColors();
    const CLRColorsController &theme = m_colors;
    const QColor ink = this->ink();
    const QColor dial = visibleOn(theme.mainColorForTab(CLRTabDo), m_bgColor, ink);
    for (CLRCircularIndicator *indicator : {m_topCircularIndicator, m_bottomCircularIndicator}) {
        indicator->setIndicatorColor(dial);
        indicator->setBackgroundColor(m_bgColor);
    }
    for (QWidget *text : std::initializer_list<QWidget *>{m_focusMinutesLabel, m_relaxMinutesLabel,
                                                          m_focusTitleLabel, m_relaxTitleLabel, m_middleLabel,
                                                          m_minutesOrSecondsLabel, m_playButton})
        setTextColor(text, ink);
    QColor ring = ink;
    ring.setAlphaF(0.4f);
    // The focus border uses the ink at 0.4 opacity, written as HexArgb so the alpha survives in
    // the style sheet.
    m_playButton->setStyleSheet(
        QStringLiteral("QPushButton { border: none; background: transparent; outline: none; }"
                       "QPushButton:focus { border: 1px solid %1; border-radius: 12px; }")
            .arg(ring.name(QColor::HexArgb)));
    // The captions use the opacities last chosen by show, so they are reapplied after any colour
    // change.
    setTextColor(m_focusingLabel, ink, m_focusingAlpha);
    setTextColor(m_relaxingLabel, ink, m_relaxingAlpha);
}
