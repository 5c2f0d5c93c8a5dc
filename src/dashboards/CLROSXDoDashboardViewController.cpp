#include "dashboards/CLROSXDoDashboardViewController.h"

#include "appearance/CLRColorsController.h"
#include "dashboards/CLRCircularIndicator.h"
#include "focus/CLRFocusController.h"
#include "focus/CLRFocusSeconds.h"
#include "model/CLRTab.h"
#include "model/CLRTask.h"
#include "model/CLRTaskCollaborators.h"
#include "notifications/CLRNotificationScheduling.h"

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

QLineEdit *minutesField(const char *name)
{
    auto *field = new QLineEdit;
    field->setObjectName(QLatin1String(name));
    field->setValidator(new QIntValidator(0, 999, field));
    field->setAlignment(Qt::AlignCenter);
    field->setFixedWidth(48);
    return field;
}

} // namespace

CLROSXDoDashboardViewController::CLROSXDoDashboardViewController(QWidget *parent)
    : CLRDashboardViewController(parent), m_focusMinutesField(minutesField("focusMinutesField")),
      m_relaxMinutesField(minutesField("relaxMinutesField")),
      m_focusMinutesLabel(label(tr("minutes"), "focusMinutesLabel", 12)),
      m_relaxMinutesLabel(label(tr("minutes"), "relaxMinutesLabel", 12)),
      m_focusTitleLabel(label(tr("Focus"), "focusTitleLabel", 15)),
      m_relaxTitleLabel(label(tr("Relax"), "relaxTitleLabel", 15)),
      m_focusingLabel(label(tr("Focusing"), "focusingLabel", 14, Qt::AlignRight)),
      m_relaxingLabel(label(tr("Relaxing"), "relaxingLabel", 14, Qt::AlignRight))
{
    setObjectName(QStringLiteral("doDashboard"));
    m_timer.setInterval(100);
    connect(&m_timer, &QTimer::timeout, this, &CLROSXDoDashboardViewController::secondElapsed);

    auto *setup = new QGridLayout;
    setup->setVerticalSpacing(4);
    setup->addWidget(m_focusTitleLabel, 0, 0, 1, 2);
    setup->addWidget(m_focusMinutesField, 1, 0);
    setup->addWidget(m_focusMinutesLabel, 1, 1);
    setup->setRowMinimumHeight(2, 36);
    setup->addWidget(m_relaxTitleLabel, 3, 0, 1, 2);
    setup->addWidget(m_relaxMinutesField, 4, 0);
    setup->addWidget(m_relaxMinutesLabel, 4, 1);
    auto *captions = new QVBoxLayout;
    captions->addStretch(1);
    captions->addWidget(m_focusingLabel);
    captions->addSpacing(60);
    captions->addWidget(m_relaxingLabel);
    captions->addStretch(1);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 0, 16, 0);
    layout->addLayout(setup, 1);
    layout->addWidget(createDials(), 0, Qt::AlignTop);
    layout->addLayout(captions, 1);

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
    connect(m_playButton, &QPushButton::pressed, this, [this] { setMiddleLabelDimmed(true); });
    connect(m_playButton, &QPushButton::released, this, [this] { setMiddleLabelDimmed(false); });
    if (CLRFocusController *controller = focus())
        connect(controller, &CLRFocusController::stateChanged, this,
                &CLROSXDoDashboardViewController::focusStateChanged);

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
    m_topCircularIndicator->setPercentage(0.3);
    m_bottomCircularIndicator->setIsUp(false);
    m_bottomCircularIndicator->setPercentage(0);
    refreshColors();
    showPausedState();
}

QWidget *CLROSXDoDashboardViewController::createDials()
{
    // One circle: the focus half on top, the relax half below, the time left in the middle.
    const int side = dialDiameter + 2 * dialMargin;
    const int half = dialDiameter / 2 + 2 * dialMargin;
    auto *stage = new QWidget;
    stage->setObjectName(QStringLiteral("dials"));
    stage->setFixedSize(side, side + 24);
    const int top = 24;
    m_topCircularIndicator = new CLRCircularIndicator(stage);
    m_topCircularIndicator->setObjectName(QStringLiteral("topCircularIndicator"));
    m_topCircularIndicator->setGeometry(0, top, side, half);
    m_bottomCircularIndicator = new CLRCircularIndicator(stage);
    m_bottomCircularIndicator->setObjectName(QStringLiteral("bottomCircularIndicator"));
    m_bottomCircularIndicator->setGeometry(0, top + dialDiameter / 2, side, half);

    const int centreY = top + dialMargin + dialDiameter / 2;
    m_middleLabel = label(QString(), "middleLabel", 38, Qt::AlignHCenter);
    m_middleLabel->setParent(stage);
    m_middleLabel->setGeometry(0, centreY - 30, side, 48);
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
    m_playButton->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    m_playButton->setCursor(Qt::PointingHandCursor);
    m_playButton->setGeometry(side / 2 - 60, centreY - 34, 120, 68);
    QFont play = m_playButton->font();
    play.setPixelSize(40);
    m_playButton->setFont(play);
    m_playButton->setToolTip(tr("Start or pause the focus timer"));
    return stage;
}

CLRFocusController *CLROSXDoDashboardViewController::focus() const
{
    return CLRFocusController::sharedController();
}

bool CLROSXDoDashboardViewController::focusIsActive() const
{
    const CLRTask *task = focus() ? focus()->currentTask() : nullptr;
    return !task || task->focusIsActive();
}

void CLROSXDoDashboardViewController::willOpen()
{
    refreshColors();
    CLRFocusController *controller = focus();
    if (!controller)
        return;
    controller->consolidateTopTask();
    const CLRTask *task = controller->currentTask();
    const int focusMinutes = task ? focusSeconds(task->focusTime()) / 60 : 0;
    const int relaxMinutes = task ? focusSeconds(task->relaxTime()) / 60 : 0;
    setFocusValue(focusMinutes < 1 ? 50 : focusMinutes);
    setRelaxValue(relaxMinutes < 1 ? 10 : relaxMinutes);
    updateKeyboardSteps();
    if (controller->taskIsRunning())
        starting();
    else
        showPausedState();
}

void CLROSXDoDashboardViewController::didClose()
{
    m_focusMinutesField->clearFocus();
    m_relaxMinutesField->clearFocus();
}

void CLROSXDoDashboardViewController::setFocusValue(int minutes)
{
    m_focusValue = minutes;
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
    setFocusValue(text.toInt());
    if (CLRTask *task = focus() ? focus()->currentTask() : nullptr)
        task->setFocusTime(m_focusValue * 60);
    updateKeyboardSteps();
}

void CLROSXDoDashboardViewController::setRelaxString(const QString &text)
{
    m_relaxString = text;
    m_ignoreUpdate = true;
    setRelaxValue(text.toInt());
    if (CLRTask *task = focus() ? focus()->currentTask() : nullptr)
        task->setRelaxTime(m_relaxValue * 60);
    updateKeyboardSteps();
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
    secondElapsed();
}

void CLROSXDoDashboardViewController::secondElapsed()
{
    if (m_userIsDragging || !focus())
        return;
    const float progress = std::clamp(focus()->normalizedProgress(), 0.0f, 1.0f);
    updateMiddleLabelProgress(progress, focusIsActive(), false);
    updateSliderPositions();
}

void CLROSXDoDashboardViewController::startPressed()
{
    if (CLRFocusController *controller = focus())
        controller->startPauseToggle();
    updateSliderPositions();
    setMiddleLabelDimmed(false);
}

void CLROSXDoDashboardViewController::updateMiddleLabelProgress(float progress, bool isFocusDrag, bool isDrag)
{
    const CLRTask *task = focus() ? focus()->currentTask() : nullptr;
    const int length = task ? focusSeconds(isFocusDrag ? task->focusTime() : task->relaxTime()) : 0;
    const int remaining = int(std::trunc((1.0 - double(progress)) * length));
    const int minutes = std::max(0, int(std::floor(remaining / 60.0)));
    const int seconds = isDrag ? 0 : remaining % 60;
    m_middleLabel->setText(QString::asprintf("%i:%02i", minutes, std::max(0, seconds)));
    m_minutesOrSecondsLabel->setText(tr("minutes"));
    m_playButton->setText(QString());
}

void CLROSXDoDashboardViewController::updateSliderPositions()
{
    if (!focus())
        return;
    const float progress = focus()->normalizedProgress();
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

void CLROSXDoDashboardViewController::showSetupViews(bool running)
{
    for (QWidget *view :
         std::initializer_list<QWidget *>{m_focusTitleLabel, m_relaxTitleLabel, m_focusMinutesField,
                                          m_relaxMinutesField, m_focusMinutesLabel, m_relaxMinutesLabel})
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
    static constexpr qreal alphas[3][4] = {{1, 1, 0, 0}, {1, 0.5, 1, 0.5}, {0.5, 1, 0.5, 1}};
    const qreal *row = alphas[std::clamp(mode, 0, 2)];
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
    const bool running = focus() && focus()->taskIsRunning();
    show(running ? (indicator == m_topCircularIndicator ? 1 : 2) : 0);
}

void CLROSXDoDashboardViewController::userDidDrag(CLRCircularIndicator *indicator, qreal progress)
{
    updateMiddleLabelProgress(float(progress), indicator == m_topCircularIndicator, true);
}

void CLROSXDoDashboardViewController::userDidEndDragging(CLRCircularIndicator *indicator)
{
    const float remaining = float(1.0 - indicator->percentage());
    if (CLRFocusController *controller = focus()) {
        if (indicator == m_topCircularIndicator)
            controller->setFocusElapsed(remaining);
        else
            controller->setRelaxElapsed(remaining);
    }
    m_userIsDragging = false;
    if (!focus() || !focus()->taskIsRunning())
        showProperPausedMiddleLabel();
    if (CLRNotificationScheduling *notifications = CLRTaskCollaborators::shared().notifications)
        notifications->rescheduleAll();
}

void CLROSXDoDashboardViewController::setMiddleLabelDimmed(bool dimmed)
{
    QColor ink = CLRColorsController::sharedController()->textColorForTab(CLRTabDo);
    if (dimmed)
        ink = ink.darker(118); // about 0.85 of its brightness
    QPalette colors = m_middleLabel->palette();
    colors.setColor(QPalette::WindowText, ink);
    m_middleLabel->setPalette(colors);
}

void CLROSXDoDashboardViewController::refreshColors()
{
    CLRDashboardViewController::refreshColors();
    CLRColorsController *theme = CLRColorsController::sharedController();
    const QColor ink = theme->textColorForTab(CLRTabDo);
    const QColor dial = visibleOn(theme->mainColorForTab(CLRTabDo), m_bgColor, ink);
    for (CLRCircularIndicator *indicator : {m_topCircularIndicator, m_bottomCircularIndicator}) {
        indicator->setIndicatorColor(dial);
        indicator->setBackgroundColor(m_bgColor);
    }
    for (QWidget *text : std::initializer_list<QWidget *>{m_focusMinutesLabel, m_relaxMinutesLabel,
                                                          m_focusTitleLabel, m_relaxTitleLabel, m_middleLabel,
                                                          m_minutesOrSecondsLabel, m_playButton})
        setTextColor(text, ink);
    setTextColor(m_focusingLabel, ink, m_focusingAlpha);
    setTextColor(m_relaxingLabel, ink, m_relaxingAlpha);
}
