#pragma once

#include "dashboards/CLRDashboardViewController.h"
#include "focus/CLRFocusState.h"

#include <QTimer>

class CLRCircularIndicator;
class CLRColorsController;
class CLRFocusController;
class CLRNotificationScheduling;
class QLabel;
class QLineEdit;
class QPushButton;

// The face of the focus timer above Do: the focus dial over the relax dial,
// the time left between them, a play button, and the two lengths in minutes.
// Dragging a dial sets how much of its phase has passed.
class CLROSXDoDashboardViewController : public CLRDashboardViewController
{
    Q_OBJECT
public:
    // notifications: rescheduled when a dial was set by hand; null: none.
    CLROSXDoDashboardViewController(const CLRColorsController &colors, CLRFocusController &focus,
                                    CLRNotificationScheduling *notifications, QWidget *parent = nullptr);

    void willOpen() override;
    void didClose() override;
    void refreshColors() override;

    int focusValue() const { return m_focusValue; }
    void setFocusValue(int minutes);
    int relaxValue() const { return m_relaxValue; }
    void setRelaxValue(int minutes);
    QString focusString() const { return m_focusString; }
    // A length typed by the user: it becomes the current task's length at once.
    void setFocusString(const QString &text);
    QString relaxString() const { return m_relaxString; }
    void setRelaxString(const QString &text);
    bool userIsDragging() const { return m_userIsDragging; }

    CLRCircularIndicator *topCircularIndicator() const { return m_topCircularIndicator; }
    CLRCircularIndicator *bottomCircularIndicator() const { return m_bottomCircularIndicator; }
    QString middleLabelText() const;

    // The display refresh, every 0.1 s while the timer runs.
    void secondElapsed();
    void startPressed();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *createDials();
    QList<QWidget *> setupViews() const;
    // The strip's line: the timer's state and both lengths.
    void refreshSummary();
    void focusStateChanged(CLRFocusState state);
    void starting();
    void pausing();
    void switching();
    void showRunningState();
    void showPausedState();
    void showSetupViews(bool running);
    void show(int mode);
    void activateProperSlider(CLRCircularIndicator *active);
    void showProperPausedMiddleLabel();
    void updateSliderPositions();
    void updateMiddleLabelProgress(float progress, bool isFocusDrag, bool isDrag);
    // "12:34"; while dragging the seconds read 00.
    void showTimeLeft(int remaining, bool isDrag);
    void userDidStartDragging(CLRCircularIndicator *indicator);
    void userDidDrag(CLRCircularIndicator *indicator, qreal progress);
    void userDidEndDragging(CLRCircularIndicator *indicator);
    void setMiddleLabelDimmed(bool dimmed);
    void updateKeyboardSteps();
    bool focusIsActive() const;

    CLRFocusController &m_focus;
    CLRNotificationScheduling *m_notifications;

    int m_focusValue = 0;
    int m_relaxValue = 0;
    QString m_focusString;
    QString m_relaxString;
    QTimer m_timer;
    bool m_userIsDragging = false;
    bool m_ignoreUpdate = false;

    CLRCircularIndicator *m_topCircularIndicator = nullptr;
    CLRCircularIndicator *m_bottomCircularIndicator = nullptr;
    QLabel *m_middleLabel = nullptr;
    QLabel *m_minutesOrSecondsLabel = nullptr;
    QPushButton *m_playButton = nullptr;
    QLineEdit *m_focusMinutesField;
    QLineEdit *m_relaxMinutesField;
    QLabel *m_focusMinutesLabel;
    QLabel *m_relaxMinutesLabel;
    QLabel *m_focusTitleLabel;
    QLabel *m_relaxTitleLabel;
    QLabel *m_focusingLabel;
    QLabel *m_relaxingLabel;
    qreal m_focusingAlpha = 0;
    qreal m_relaxingAlpha = 0;
};
