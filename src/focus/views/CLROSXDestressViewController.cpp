/*
 * Runs the breathing exercise panel. showDestress starts the CLRBreathingExercise model at the
 * current time and shows its first step; a 250 ms timer then calls secondElapsed, which asks the
 * model for the next step and dismisses once it is finished. Each step sets the title and count,
 * and a step that begins a phase plays its sound and animates the dot's scale and opacity together
 * until the next change. Stop, Escape and the end of the exercise all go through dismiss; any hide
 * stops the timer and the animation.
 */
#include "focus/views/CLROSXDestressViewController.h"

#include "base/Clock.h"
#include "focus/views/CLRBreathingDot.h"
#include "focus/views/CLROverlayButton.h"
#include "focus/views/CLRPanelFonts.h"
#include "sound/CLRSoundController.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPropertyAnimation>
#include <QVBoxLayout>

namespace {
// A quarter second between ticks bounds how late a step change shows.
constexpr int tickMsecs = 250;
} // namespace

// m_animation is declared before the two animations, so it exists when they are made its children;
// starting or stopping the group moves both.
CLROSXDestressViewController::CLROSXDestressViewController(CLRSoundController &sounds, QWidget *parent)
    : QWidget(parent), m_sounds(sounds), m_timer(this), m_titleLabel(new QLabel(this)),
      m_dotView(new CLRBreathingDot(this)), m_subtitleLabel(new QLabel(this)),
      m_stopButton(new CLROverlayButton(this)), m_animation(this),
      m_scaleAnimation(new QPropertyAnimation(m_dotView, "scale", &m_animation)),
      m_opacityAnimation(new QPropertyAnimation(m_dotView, "dotOpacity", &m_animation))
{
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_dotView->setObjectName(QStringLiteral("dotView"));
    m_subtitleLabel->setObjectName(QStringLiteral("subtitleLabel"));
    m_stopButton->setObjectName(QStringLiteral("stopButton"));

    // White text over the dimmed window, whatever the theme.
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    setPalette(palette);
    m_titleLabel->setFont(scaledPanelFont(font(), 2.0, true));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_subtitleLabel->setFont(scaledPanelFont(font(), 1.2));
    m_subtitleLabel->setAlignment(Qt::AlignCenter);
    m_stopButton->setTitle(tr("Stop"));
    m_stopButton->setColors(Qt::transparent, Qt::white);
    // Stop is the default; showDestress also gives it the focus, so Return or Space stops.
    m_stopButton->setDefault(true);

    // Both run in the group over the same span, at a steady pace: the dot moves as the breath does.
    m_scaleAnimation->setEasingCurve(QEasingCurve::Linear);
    m_opacityAnimation->setEasingCurve(QEasingCurve::Linear);

    connect(m_stopButton, &QPushButton::clicked, this, &CLROSXDestressViewController::stop);
    connect(&m_timer, &QTimer::timeout, this, &CLROSXDestressViewController::secondElapsed);
    m_timer.setInterval(tickMsecs);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(14);
    layout->addWidget(m_titleLabel);
    // Stretch 1: the dot takes whatever room the labels and the button leave.
    layout->addWidget(m_dotView, 1);
    layout->addWidget(m_subtitleLabel);
    layout->addWidget(m_stopButton, 0, Qt::AlignHCenter);
    setMinimumWidth(360);
}

void CLROSXDestressViewController::showDestress(std::function<void()> returnBlock, double duration)
{
    m_returnBlock = std::move(returnBlock);
    // Restarting the model on each call begins from the countdown, replacing any exercise still
    // running along with its handler.
    m_exercise.start(Clock::now(), duration);
    // The first step shows at once instead of a quarter second later.
    showStep(m_exercise.firstStep());
    m_timer.start();
    m_stopButton->setFocus(Qt::OtherFocusReason);
}

void CLROSXDestressViewController::secondElapsed()
{
    const CLRBreathingExercise::Step step = m_exercise.tick(Clock::now());
    if (step.finished) {
        dismiss();
        return;
    }
    showStep(step);
}

void CLROSXDestressViewController::showStep(const CLRBreathingExercise::Step &step)
{
    m_titleLabel->setText(step.title);
    m_subtitleLabel->setText(step.subtitle);
    // Steps within a phase only change the texts; a sound and a new animation come only with a
    // step that begins a phase.
    if (!step.began)
        return;
    // Any other state plays no sound but still animates.
    if (step.began->state == CLRBreathingState::BreathingIn)
        m_sounds.playBreatheIn();
    else if (step.began->state == CLRBreathingState::BreathingOut)
        m_sounds.playBreatheOut();
    animateDot(*step.began, step.msecsToNextChange);
}

void CLROSXDestressViewController::animateDot(const CLRBreathingPhase &phase, qint64 msecs)
{
    m_animation.stop();
    // At least 1 ms, so a change due now or overdue still animates to the end values instead of
    // taking a zero or negative duration.
    const int duration = static_cast<int>(std::max<qint64>(msecs, 1));
    m_scaleAnimation->setDuration(duration);
    m_scaleAnimation->setStartValue(phase.fromScale);
    m_scaleAnimation->setEndValue(phase.toScale);
    m_opacityAnimation->setDuration(duration);
    // Opacity starts from where the dot is now, so a cut-short phase carries on without a jump;
    // the scale starts from the phase's own value.
    m_opacityAnimation->setStartValue(m_dotView->dotOpacity());
    m_opacityAnimation->setEndValue(phase.opacity);
    m_animation.start();
}

void CLROSXDestressViewController::dismiss()
{
    m_timer.stop();
    // The breathing sounds stop before the dismiss sound plays.
    m_sounds.stopAllSounds();
    m_sounds.playDismiss();
    hideView();
}

void CLROSXDestressViewController::hideView()
{
    // The handler runs after the window hides, so hideEvent has already stopped the tick and the
    // animation.
    window()->hide();
    if (m_returnBlock)
        m_returnBlock();
}

void CLROSXDestressViewController::keyPressEvent(QKeyEvent *event)
{
    // Escape counts as Stop, with its sound and handler, unlike the focus alert, where Escape only
    // hides.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        stop();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CLROSXDestressViewController::hideEvent(QHideEvent *event)
{
    // However the window went away, nothing keeps ticking or animating.
    m_timer.stop();
    m_animation.stop();
    QWidget::hideEvent(event);
}
