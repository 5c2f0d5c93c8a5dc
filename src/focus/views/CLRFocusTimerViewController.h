#pragma once

#include "focus/CLRFocusAlert.h"

#include <QTimer>
#include <QWidget>

class CLRAlertProgressBar;
class CLRColorsController;
class CLROverlayButton;
class CLRSoundController;
class QLabel;
class QMenu;

// The panel of the end-of-phase alert: a title, a running count, during a
// break its progress, and the restart, snooze (1, 5 or 15 minutes) and hide
// buttons. It changes nothing itself: the answer goes to the handler the focus
// timer gave. The count refreshes every tenth of a second while it is shown.
class CLRFocusTimerViewController : public QWidget
{
    Q_OBJECT
public:
    // colors: read at each alert, so a theme picked since shows.
    CLRFocusTimerViewController(CLRSoundController &sounds, const CLRColorsController &colors,
                                QWidget *parent = nullptr);

    // Prepares the panel for a new alert, replacing the one before.
    void showAlert(CLRFocusAlertHandler handler, CLRFocusAlertType type, double time);
    const CLRFocusAlert &alert() const { return m_alert; }

    // Focus now after a break, restart relax during one; then dismiss.
    void restartPressed();
    // More time for the phase that has just ended; then dismiss.
    void snooze(int minutes);
    // With its sound: hides the window and reports the alert as dismissed.
    void dismiss();
    // Hides the window and reports nothing (the hide button and Escape).
    void hideWindow();
    // The refresh, every tenth of a second.
    void frameElapsed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void report(CLRFocusAlertResult result, int minutes);
    void startTimer(bool start);
    void applyColors();

    CLRSoundController &m_sounds;
    const CLRColorsController &m_colors;
    CLRFocusAlert m_alert;
    CLRFocusAlertHandler m_returnBlock;
    QTimer m_timer;
    QLabel *m_titleLabel;
    QLabel *m_subtitleLabel;
    CLRAlertProgressBar *m_progressLine;
    CLROverlayButton *m_restartButton;
    CLROverlayButton *m_snoozeButton;
    CLROverlayButton *m_hideButton;
    QMenu *m_snoozeMenu;
};
