/*
 * Builds and runs the end-of-phase alert panel. showAlert stores the handler, prepares the
 * CLRFocusAlert model at the current time, applies the Do tab's colours and sets up the buttons. A
 * 100 ms timer then calls frameElapsed, which asks the model for each frame's count and progress
 * and hides the window once the frame is over. Restart and snooze report their result to the
 * handler and then dismiss, which reports a dismissal as well; Hide and Escape only hide, and any
 * hide stops the timer.
 */
#include "focus/views/CLRFocusTimerViewController.h"

#include "appearance/CLRColorsController.h"
#include "base/Clock.h"
#include "focus/views/CLRAlertProgressBar.h"
#include "focus/views/CLROverlayButton.h"
#include "focus/views/CLRPanelFonts.h"
#include "sound/CLRSoundController.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>

namespace {
// The Do tab's colours: the timer belongs to the Do list.
constexpr int doTab = 2;
constexpr int refreshMsecs = 100;
constexpr qreal cornerRadius = 5;
} // namespace

CLRFocusTimerViewController::CLRFocusTimerViewController(CLRSoundController &sounds,
                                                         const CLRColorsController &colors, QWidget *parent)
    : QWidget(parent), m_sounds(sounds), m_colors(colors), m_timer(this), m_titleLabel(new QLabel(this)),
      m_subtitleLabel(new QLabel(this)), m_progressLine(new CLRAlertProgressBar(this)),
      m_restartButton(new CLROverlayButton(this)), m_snoozeButton(new CLROverlayButton(this)),
      m_hideButton(new CLROverlayButton(this)), m_snoozeMenu(new QMenu(this))
{
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_subtitleLabel->setObjectName(QStringLiteral("subtitleLabel"));
    m_progressLine->setObjectName(QStringLiteral("progressLine"));
    m_restartButton->setObjectName(QStringLiteral("restartButton"));
    m_snoozeButton->setObjectName(QStringLiteral("snoozeButton"));
    m_hideButton->setObjectName(QStringLiteral("hideButton"));
    m_snoozeMenu->setObjectName(QStringLiteral("snoozeMenu"));

    m_titleLabel->setFont(scaledPanelFont(font(), 1.6, true));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_subtitleLabel->setFont(scaledPanelFont(font(), 1.15));
    m_subtitleLabel->setAlignment(Qt::AlignCenter);
    // Matches the progress bar's own 6 px size hint.
    m_progressLine->setFixedHeight(6);

    m_snoozeButton->setTitle(tr("Snooze"));
    m_hideButton->setTitle(tr("Hide"));
    // QT_TR_NOOP only marks the titles for extraction; they are translated by tr(entry.title) when
    // each action is added.
    const struct
    {
        const char *title;
        int minutes;
    } snoozes[] = {{QT_TR_NOOP("1 minute"), 1}, {QT_TR_NOOP("5 minutes"), 5}, {QT_TR_NOOP("15 minutes"), 15}};
    for (const auto &entry : snoozes) {
        // Copied out so the lambda holds the number by value rather than a reference into the
        // loop.
        const int minutes = entry.minutes;
        m_snoozeMenu->addAction(tr(entry.title), this, [this, minutes] { snooze(minutes); });
    }
    // Pressing Snooze opens this menu; only choosing an entry calls snooze.
    m_snoozeButton->setMenu(m_snoozeMenu);

    connect(m_restartButton, &QPushButton::clicked, this, &CLRFocusTimerViewController::restartPressed);
    connect(m_hideButton, &QPushButton::clicked, this, &CLRFocusTimerViewController::hideWindow);
    connect(&m_timer, &QTimer::timeout, this, &CLRFocusTimerViewController::frameElapsed);
    // The interval is fixed here; the timer runs only from startTimer(true) until the next hide or
    // alert.
    m_timer.setInterval(refreshMsecs);

    // The stretches on both sides keep the buttons centred as a group.
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addStretch();
    buttons->addWidget(m_restartButton);
    buttons->addWidget(m_snoozeButton);
    buttons->addWidget(m_hideButton);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 26, 32, 26);
    layout->setSpacing(10);
    layout->addWidget(m_titleLabel);
    layout->addWidget(m_subtitleLabel);
    layout->addWidget(m_progressLine);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    setMinimumWidth(420);

    // The shadow follows what the panel paints, so it takes the rounded corners.
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setColor(Qt::black);
    shadow->setOffset(0, 10);
    shadow->setBlurRadius(20);
    setGraphicsEffect(shadow);
}

void CLRFocusTimerViewController::showAlert(CLRFocusAlertHandler handler, CLRFocusAlertType type, double time)
{
    // Replaces any earlier handler, so an alert still open stops reporting to the old one.
    m_returnBlock = std::move(handler);
    // The model must be prepared before anything below reads its title, restart choice or frame.
    m_alert.prepare(type, time, Clock::now());
    applyColors();
    m_titleLabel->setText(m_alert.title());
    setAccessibleName(m_alert.title());
    m_restartButton->setTitle(m_alert.restartTitle());
    m_restartButton->setVisible(m_alert.offersRestart());
    m_progressLine->setVisible(m_alert.countsDownBreak());
    // Fills in the count and progress at once instead of waiting 100 ms for the first tick.
    frameElapsed();
    // startTimer always stops the timer first, so an earlier alert's refresh never carries on; it
    // restarts only if this alert refreshes.
    startTimer(m_alert.refreshes());

    // Restart is the default when offered, else Hide; setting both flags clears a default left by
    // the previous alert, and the focus lets Return or Space press it.
    CLROverlayButton *defaultButton = m_alert.offersRestart() ? m_restartButton : m_hideButton;
    m_restartButton->setDefault(defaultButton == m_restartButton);
    m_hideButton->setDefault(defaultButton == m_hideButton);
    defaultButton->setFocus(Qt::OtherFocusReason);
}

void CLRFocusTimerViewController::restartPressed()
{
    // The model decides what restart means for this alert; no minutes go with it.
    report(m_alert.restartResult(), 0);
}

void CLRFocusTimerViewController::snooze(int minutes)
{
    report(CLRFocusAlertResultSnooze, minutes);
}

void CLRFocusTimerViewController::report(CLRFocusAlertResult result, int minutes)
{
    // An empty handler is skipped; otherwise it gets the answer first, and dismiss then calls it
    // again with CLRFocusAlertResultDismissed.
    if (m_returnBlock)
        m_returnBlock(result, minutes);
    dismiss();
}

void CLRFocusTimerViewController::dismiss()
{
    // The sound plays, then the window hides, so hideEvent stops the timer before the handler
    // runs.
    m_sounds.playDismiss();
    hideWindow();
    if (m_returnBlock)
        m_returnBlock(CLRFocusAlertResultDismissed, 0);
}

void CLRFocusTimerViewController::hideWindow()
{
    // Hides the whole full-screen window, not only the panel; the panel's hideEvent follows.
    window()->hide();
}

void CLRFocusTimerViewController::frameElapsed()
{
    // Progress is set even on the last frame; when the frame is over, the count keeps its previous
    // text as the window hides.
    const CLRFocusAlert::Frame frame = m_alert.frame(Clock::now());
    m_progressLine->setProgress(frame.progress);
    if (frame.over) {
        hideWindow();
        return;
    }
    m_subtitleLabel->setText(frame.subtitle);
}

void CLRFocusTimerViewController::startTimer(bool start)
{
    m_timer.stop();
    if (start)
        m_timer.start();
}

void CLRFocusTimerViewController::keyPressEvent(QKeyEvent *event)
{
    // Only a bare Escape hides; with modifiers the key goes to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        hideWindow();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CLRFocusTimerViewController::hideEvent(QHideEvent *event)
{
    // Nothing refreshes while nobody can see it.
    startTimer(false);
    QWidget::hideEvent(event);
}

void CLRFocusTimerViewController::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The palette's window colour comes from applyColors; outside the 5 px rounded corners the
    // dimmed window shows through.
    painter.setBrush(palette().color(QPalette::Window));
    painter.drawRoundedRect(rect(), cornerRadius, cornerRadius);
}

void CLRFocusTimerViewController::applyColors()
{
    // Read at each alert, so a theme picked since shows.
    const QColor text = m_colors.textColorForTab(doTab);
    // The in colour fills restart and snooze; Hide gets a clear fill, so it is drawn as an outline
    // in the text colour.
    const QColor in = m_colors.inColorForTab(doTab);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, m_colors.mainColorForTab(doTab));
    palette.setColor(QPalette::WindowText, text);
    setPalette(palette);
    m_progressLine->setColor(text);
    m_restartButton->setColors(in, text);
    m_snoozeButton->setColors(in, text);
    m_hideButton->setColors(Qt::transparent, text);
}
