#pragma once

#include "focus/CLRBreathingExercise.h"

#include <QParallelAnimationGroup>
#include <QTimer>
#include <QWidget>

#include <functional>

class CLRBreathingDot;
class CLROverlayButton;
class CLRSoundController;
class QLabel;
class QPropertyAnimation;

// The panel of the breathing exercise: the dot that grows while the user
// breathes in and shrinks while they breathe out, what to do, the count and a
// Stop button. A quarter-second tick moves the exercise on while it is shown.
class CLROSXDestressViewController : public QWidget
{
    Q_OBJECT
public:
    explicit CLROSXDestressViewController(CLRSoundController &sounds, QWidget *parent = nullptr);

    // Starts again from the countdown. returnBlock, if any, runs when the panel closes.
    void showDestress(std::function<void()> returnBlock, double duration);
    const CLRBreathingExercise &exercise() const { return m_exercise; }

    // The tick.
    void secondElapsed();
    // Stop and Escape.
    void stop() { dismiss(); }
    // Silences the breathing, plays the dismiss sound and closes.
    void dismiss();
    void hideView();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void showStep(const CLRBreathingExercise::Step &step);
    void animateDot(const CLRBreathingPhase &phase, qint64 msecs);

    CLRSoundController &m_sounds;
    CLRBreathingExercise m_exercise;
    std::function<void()> m_returnBlock;
    QTimer m_timer;
    QLabel *m_titleLabel;
    CLRBreathingDot *m_dotView;
    QLabel *m_subtitleLabel;
    CLROverlayButton *m_stopButton;
    QParallelAnimationGroup m_animation;
    QPropertyAnimation *m_scaleAnimation;
    QPropertyAnimation *m_opacityAnimation;
};
