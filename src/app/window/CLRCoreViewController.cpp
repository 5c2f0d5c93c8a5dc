/*
 * Builds the window's top area: a header with the menu button, a centred title line and three tab
 * buttons, set over the tab view and between two thin progress bars. The title line shows the
 * current list's name, but gives way to short messages, fading changes and the focus countdown.
 * m_titleGeneration makes older pending fades and timers give up when newer text arrives;
 * m_animating holds off direct writes while a fade runs; a non-empty m_focusTitle keeps the list
 * name out. Focus state changes start or stop a 100 ms timer that refreshes the countdown and top
 * bar. Tab switches animate a colour progress of 0, 0.5 or 1 through applyColors. Lists and
 * command handlers are hooked up once both the lists and the menu controller exist, whichever
 * comes first.
 */
#include "app/window/CLRCoreViewController.h"

#include "app/commands/CLRAppMenuController.h"
#include "app/outline/CLROutlineView.h"
#include "app/outline/CLROutlineViewController.h"
#include "app/window/CLRFocusCountdown.h"
#include "app/window/CLRMainListViewController.h"
#include "app/window/CLRMenuOnClickButton.h"
#include "app/window/CLRStatusProgressBar.h"
#include "app/window/CLRTabButton.h"
#include "app/window/CLRTabViewController.h"
#include "app/window/CLRWindowCollaborators.h"
#include "appearance/CLRColorsController.h"
#include "base/Clock.h"
#include "focus/CLRFocusController.h"
#include "model/CLRTask.h"
#include "settings/CLROptionsController.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <cmath>

namespace {

// Each half of a title change lasts this long: a second to fade out, a second to fade back in.
constexpr int fadeMs = 1000;
constexpr int titlePixels = 15;
// Two lines of it fit the header's height.
constexpr int wrappedTitlePixels = 12;
// Caps the title label, so a wrapped title never makes the header taller.
constexpr int headerHeight = 32;

// A short confirmation ("Completed!") shows for a second; a longer message as long
// as it takes to read.
int readingTimeMs(const QString &message)
{
    // Words are counted by spaces: "Completed!" (1 word) shows for 1000 ms; a 6-word message for
    // 1000 + 500 × 4 = 3000 ms. qMax keeps messages of up to two words at one second.
    const qsizetype words = message.split(QLatin1Char(' '), Qt::SkipEmptyParts).size();
    return 1000 + 500 * int(qMax<qsizetype>(0, words - 2));
}

} // namespace

QString CLRCoreViewController::tabTitle(int tab)
{
    // Tabs are numbered 1 to 3; any other number gets the first tab's title.
    switch (tab) {
    case 2:
        return QCoreApplication::translate("CLRCoreViewController", "Reminders");
    case 3:
        return QCoreApplication::translate("CLRCoreViewController", "Completed");
    default:
        return QCoreApplication::translate("CLRCoreViewController", "Lists");
    }
}

// What a tab holds, told by screen readers beside its title.
QString CLRCoreViewController::tabDescription(int tab)
{
    switch (tab) {
    case 2:
        return tr("Scheduled tasks, under when they are due (Alt+2). A second click opens the focus timer.");
    case 3:
        return tr("Completed tasks, by day (Alt+3). A second click opens the tasks done each day.");
    default:
        return tr("Tasks without a date (Alt+1). A second click opens your goal.");
    }
}

CLRCoreViewController::CLRCoreViewController(const CLRWindowCollaborators &with, QWidget *parent)
    : QWidget(parent), m_options(with.options), m_colors(with.colors), m_focus(with.focus),
      m_tabViewController(new CLRTabViewController(with, this)),
      m_button(new CLRMenuOnClickButton(with.options, this)), m_titleView(new QLabel(this)),
      m_titleOpacity(new QGraphicsOpacityEffect(m_titleView)),
      m_topProgressView(new CLRStatusProgressBar(this)), m_bottomProgressView(new CLRStatusProgressBar(this)),
      m_tabColorAnimation(new QVariantAnimation(this))
{
    setAutoFillBackground(true);

    m_titleView->setAlignment(Qt::AlignCenter);
    m_titleView->setObjectName(QStringLiteral("titleView"));
    m_titleView->setAccessibleDescription(tr("The list shown, or what Nivra is doing"));
    QFont titleFont = m_titleView->font();
    titleFont.setPixelSize(titlePixels);
    titleFont.setBold(true);
    m_titleView->setFont(titleFont);
    m_titleView->setWordWrap(true);
    // Matches two lines at wrappedTitlePixels; showTitleText switches to that size when the text
    // will not fit on one line.
    m_titleView->setMaximumHeight(headerHeight);
    m_titleView->setGraphicsEffect(m_titleOpacity);
    m_titleOpacity->setOpacity(1);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(8, 4, 8, 4);
    header->setSpacing(2);
    header->addWidget(m_button);
    header->addWidget(m_titleView, 1);
    // Tabs are numbered from 1 and stored from index 0. Each button's lambda captures its own tab
    // number by value.
    for (int tab = 1; tab <= 3; ++tab) {
        m_tabButtons[tab - 1] = new CLRTabButton(tab, tabTitle(tab), this);
        m_tabButtons[tab - 1]->setAccessibleDescription(tabDescription(tab));
        connect(m_tabButtons[tab - 1], &QAbstractButton::clicked, this, [this, tab] { tabClicked(tab); });
        header->addWidget(m_tabButtons[tab - 1]);
    }
    m_topProgressView->setAccessibleName(tr("Focus period"));
    m_topProgressView->setAccessibleDescription(tr("How much of the focus or relax period is left"));
    m_bottomProgressView->setAccessibleName(tr("Sync progress"));
    m_bottomProgressView->setAccessibleDescription(tr("How far the running sync has come"));
    // Three and two pixels: thin strips along the top and bottom edges.
    m_topProgressView->setFixedHeight(3);
    m_bottomProgressView->setFixedHeight(2);
    // The bars keep their room while hidden, so the content never jumps when one appears.
    for (CLRStatusProgressBar *bar : {m_topProgressView, m_bottomProgressView}) {
        QSizePolicy policy = bar->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        bar->setSizePolicy(policy);
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_topProgressView);
    layout->addLayout(header);
    layout->addWidget(m_tabViewController, 1);
    layout->addWidget(m_bottomProgressView);

    // A greeting first; the list's name takes over after two seconds.
    m_animating = true;
    // Written straight to the label while m_animating is set, so a list announcing its name now
    // only records it and the greeting stays up.
    m_titleView->setText(tr("Welcome to Nivra!"));
    // After two seconds the greeting fades out and the list name fades in.
    QTimer::singleShot(2000, this, [this] { scheduleTitleChange(tr("Lists")); });
    m_topProgressView->setVisible(false);
    m_bottomProgressView->setVisible(false);
    // The sync bar starts empty, so it shows no stale fill when it first appears.
    setBottomProgress(0);

    // Ten ticks a second, so the countdown and the focus bar move smoothly.
    m_timer.setInterval(100);
    connect(&m_timer, &QTimer::timeout, this, &CLRCoreViewController::secondElapsed);
    CLRFocusController *focus = &m_focus;
    // Running states start the timer and finished or paused states stop it; any other state leaves
    // it as it is.
    connect(focus, &CLRFocusController::stateChanged, this, [this](CLRFocusState state) {
        if (state == CLRFocusStateFocusing || state == CLRFocusStateRelaxing)
            start();
        else if (state == CLRFocusStatePaused || state == CLRFocusStateRelaxDone ||
                 state == CLRFocusStateFocusDoneNoRelax)
            stop();
    });
    // A timer that ran while Nivra was closed continues once the lists are up.
    QTimer::singleShot(500, focus, [focus] { focus->resumeCurrentTaskIfNeeded(); });

    // Switching tabs blends the window from one tab's colour to the next.
    m_tabColorAnimation->setDuration(200);
    // The animation runs a float between tab progress values; each step repaints the window at
    // that blend.
    connect(m_tabColorAnimation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &progress) { applyColors(progress.toFloat()); });
    // Lists made after construction are hooked up here; connectCommands does nothing until a menu
    // controller is set.
    connect(m_tabViewController, &CLRTabViewController::listsCreated, this, [this] {
        connectLists();
        connectCommands();
        showTab(1);
    });
    connect(&with.colors, &CLRColorsController::themeChanged, this, &CLRCoreViewController::refreshColors);
    // Lists that already exist are connected and shown at once, without waiting for the signal.
    if (m_tabViewController->count() > 0) {
        connectLists();
        showTab(1);
    }
    // Colours the window for the current tab straight away, without an animation.
    refreshColors();
}

void CLRCoreViewController::connectLists()
{
    // Each list reports its name when shown, which becomes the window title and the title line.
    for (int tab = 1; tab <= 3; ++tab)
        connect(m_tabViewController->mainListViewController(tab), &CLRMainListViewController::shown, this,
                &CLRCoreViewController::setWindowTitle);
}

void CLRCoreViewController::setAppMenuController(CLRAppMenuController *commands)
{
    m_commands = commands;
    m_button->setMenuOnClick(commands->appMenu());
    // Covers the order where the lists came first; listsCreated covers the other order.
    connectCommands();
    // The visible list's outline takes the menu's commands at once, not only on the next tab
    // switch.
    if (CLRMainListViewController *list = m_tabViewController->mainListViewController(currentTab()))
        commands->setCurrentOutlineViewController(list->outlineViewController());
}

void CLRCoreViewController::connectCommands()
{
    // Both the menu controller and the lists are needed; the first call to arrive returns early,
    // and the second one connects.
    if (!m_commands || !m_tabViewController->mainListViewController(1))
        return;
    // Each list and each outline passes its keys to the menu controller; when commands tests
    // false, the lambda returns true without asking it.
    const auto keyDown = [commands = m_commands](QKeyEvent *event) {
        return !commands || commands->keyDown(event);
    };
    for (int tab = 1; tab <= 3; ++tab) {
        CLRMainListViewController *list = m_tabViewController->mainListViewController(tab);
        CLROutlineViewController *outline = list->outlineViewController();
        list->setKeyHandler(keyDown);
        outline->outlineView()->setKeyHandler(keyDown);
        connect(outline->outlineView(), &CLROutlineView::contextMenuRequested, m_commands,
                &CLRAppMenuController::popUpTaskMenu);
        connect(outline, &CLROutlineViewController::dateAndHabitRequested, m_commands,
                &CLRAppMenuController::dateAndHabit);
    }
}

int CLRCoreViewController::currentTab() const
{
    // The tab view counts from 0; tabs count from 1.
    return m_tabViewController->currentIndex() + 1;
}

void CLRCoreViewController::tabClicked(int tab)
{
    // Clicking the tab already shown toggles its dashboard instead of switching.
    if (tab == currentTab()) {
        if (CLRMainListViewController *list = m_tabViewController->mainListViewController(tab))
            list->toggleDashboard();
        return;
    }
    showTab(tab);
}

void CLRCoreViewController::switchToTab(int tab)
{
    // Unlike a click, a switch to the current tab does nothing, so the dashboard is not toggled.
    if (tab != currentTab())
        showTab(tab);
}

void CLRCoreViewController::showThirdTab()
{
    showTab(3);
}

void CLRCoreViewController::showTab(int tab)
{
    CLRMainListViewController *list = m_tabViewController->mainListViewController(tab);
    // A tab without a list, such as before the lists are created, is ignored.
    if (!list)
        return;
    grayAllButtons();
    m_tabViewController->setCurrentIndex(tab - 1);
    m_tabButtons[tab - 1]->setSelectedImage(true);
    if (m_commands)
        m_commands->setCurrentOutlineViewController(list->outlineViewController());
    list->outlineViewController()->outlineView()->setFocus();
    // The blend restarts from wherever the colours are now, so a switch during an animation does
    // not jump. Going from tab 1 to tab 3 runs from 0 to 1.
    m_tabColorAnimation->stop();
    m_tabColorAnimation->setStartValue(m_colorProgress);
    m_tabColorAnimation->setEndValue(tabProgress(tab));
    m_tabColorAnimation->start();
}

void CLRCoreViewController::grayAllButtons()
{
    for (CLRTabButton *button : m_tabButtons)
        button->setSelectedImage(false);
}

void CLRCoreViewController::refreshColors()
{
    // Stopped first so a running blend does not overwrite the new theme's colours on its next
    // step.
    m_tabColorAnimation->stop();
    applyColors(tabProgress(currentTab()));
}

void CLRCoreViewController::applyColors(float progress)
{
    // The title line, the menu button, the tab symbols and the bars draw in the window's text
    // colour, on the window colour: both from the theme, so light themes keep them readable.
    m_colorProgress = progress;
    // The ink changes tab at the midpoints: a progress of 0.2 rounds 0.4 to 0 (tab 1), and 0.4
    // rounds 0.8 to 1 (tab 2).
    const int tab = qBound(1, int(std::lround(progress * 2)) + 1, 3);
    const QColor ink = m_colors.textColorForTab(tab);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, m_colors.topColorForProgress(progress));
    palette.setColor(QPalette::WindowText, ink);
    setPalette(palette);
    m_topProgressView->setColor(ink);
    QColor faint = ink;
    // The sync bar is drawn at half the ink's opacity, quieter than the focus bar.
    faint.setAlphaF(0.5f);
    m_bottomProgressView->setColor(faint);
}

float CLRCoreViewController::tabProgress(int tab)
{
    // Tab 1 → 0, tab 2 → 0.5, tab 3 → 1.
    return float(tab - 1) / 2.0f;
}

void CLRCoreViewController::showTitleText(const QString &text)
{
    // A text wider than the line wraps onto two in a smaller size, never cut at its ends.
    QFont font = m_titleView->font();
    // Reset to the full size before measuring, so a title shrunk earlier is not kept small.
    font.setPixelSize(titlePixels);
    const int room = m_titleView->contentsRect().width();
    // Before the label is laid out its width is 0, and the full size is kept.
    if (room > 0 && QFontMetrics(font).horizontalAdvance(text) > room)
        font.setPixelSize(wrappedTitlePixels);
    m_titleView->setFont(font);
    m_titleView->setText(text);
}

QString CLRCoreViewController::titleLineText() const
{
    return m_titleView->text();
}

void CLRCoreViewController::setWindowTitle(const QString &title)
{
    m_winTitle = title;
    if (window())
        window()->setWindowTitle(title);
    // The list name reaches the label only when no focus title is set and no fade is running; a
    // running fade shows m_winTitle when it fades back in.
    if (m_focusTitle.isEmpty() && !m_animating)
        showTitleText(title);
}

void CLRCoreViewController::scheduleTitleChange(const QString &title)
{
    // Recorded even when it is not shown, so a later fade or stop() shows the latest name.
    m_winTitle = title;
    if (!m_focusTitle.isEmpty())
        return;
    m_animating = true;
    // Any later title change raises the generation and makes this fade's completion do nothing.
    const int generation = ++m_titleGeneration;
    auto *fadeOut = new QPropertyAnimation(m_titleOpacity, "opacity", this);
    fadeOut->setDuration(fadeMs);
    fadeOut->setEndValue(0.0);
    connect(fadeOut, &QPropertyAnimation::finished, this, [this, generation] {
        if (generation != m_titleGeneration)
            return;
        m_animating = false;
        // A focus title may have started during the fade-out; it keeps the label.
        if (!m_focusTitle.isEmpty())
            return;
        showTitleText(m_winTitle);
        auto *fadeIn = new QPropertyAnimation(m_titleOpacity, "opacity", this);
        fadeIn->setDuration(fadeMs);
        fadeIn->setEndValue(1.0);
        // Each animation deletes itself when it ends; only the fade-in of the latest generation is
        // created.
        fadeIn->start(QAbstractAnimation::DeleteWhenStopped);
    });
    fadeOut->start(QAbstractAnimation::DeleteWhenStopped);
}

void CLRCoreViewController::showImmediateMessage(const QString &message)
{
    const int generation = ++m_titleGeneration;
    // A message shows at full opacity at once; raising the generation cancels a running fade's
    // handover.
    m_animating = false;
    m_titleOpacity->setOpacity(1);
    showTitleText(message);
    // After the reading time the list name fades back, unless a newer message or focus title has
    // taken over.
    QTimer::singleShot(readingTimeMs(message), this, [this, generation] {
        if (generation == m_titleGeneration)
            scheduleTitleChange(m_winTitle);
    });
}

void CLRCoreViewController::setFocusTitle(const QString &text)
{
    m_focusTitle = text;
    // Raising the generation keeps pending fades and message timers from replacing the countdown.
    ++m_titleGeneration;
    m_animating = false;
    m_titleOpacity->setOpacity(1);
    showTitleText(text);
}

void CLRCoreViewController::showQuitSyncMessage()
{
    // Shown as a focus title, so it stays until stop() clears it.
    setFocusTitle(tr("Syncing..."));
}

void CLRCoreViewController::setBottomProgress(double fraction)
{
    m_bottomProgressView->setProgress(fraction);
}

void CLRCoreViewController::setStatusProgress(double fraction, bool fromLeft)
{
    // The fraction is the part of the width left uncovered.
    m_topProgressView->setProgress(1.0 - qBound(0.0, fraction, 1.0), fromLeft);
}

void CLRCoreViewController::start()
{
    m_timer.start();
    // "Focusing" is a placeholder; the immediate secondElapsed replaces it with the countdown when
    // there is a task.
    setFocusTitle(tr("Focusing"));
    m_topProgressView->setVisible(true);
    secondElapsed();
}

void CLRCoreViewController::stop()
{
    m_timer.stop();
    m_focusTitle.clear();
    // The list name returns as soon as the countdown ends, without a fade.
    if (!m_winTitle.isEmpty())
        showTitleText(m_winTitle);
    m_topProgressView->setVisible(false);
}

void CLRCoreViewController::secondElapsed()
{
    const CLRTask *task = m_focus.currentTask();
    // Without a current task, the bar and title are left as they are.
    if (!task)
        return;
    const double progress = m_focus.normalizedProgress();
    // Uncovered 1 − p leaves the bar at p: a progress of 0.3 fills 30%. The fill starts from the
    // other side when the task's focus is not active.
    setStatusProgress(1.0 - progress, !task->focusIsActive());
    setFocusTitle(focusCountdownText(*task, m_focus.currentTaskShortName(), Clock::now()));
}

void CLRCoreViewController::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Only a window becoming active counts; losing activation changes nothing.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    // Until the menu has been opened once, it blinks whenever the window comes forward.
    if (!m_options.blinker2())
        QTimer::singleShot(150, this, [this] {
            if (!m_options.blinker2() && isActiveWindow())
                blinkMenuButton();
        });
}

void CLRCoreViewController::blinkMenuButton()
{
    // Replaces any effect the button had. Qt deletes the previous graphics effect when a new one
    // is set.
    auto *effect = new QGraphicsOpacityEffect(m_button);
    m_button->setGraphicsEffect(effect);
    auto *blink = new QSequentialAnimationGroup(this);
    // Six 150 ms steps alternate opacity to 0 and 1, so three blinks take 900 ms and end fully
    // opaque.
    for (int i = 0; i < 6; ++i) {
        auto *step = new QPropertyAnimation(effect, "opacity");
        step->setDuration(150);
        step->setEndValue(i % 2 ? 1.0 : 0.0);
        blink->addAnimation(step);
    }
    // The effect is removed when the blinks end, and the button draws normally again.
    connect(blink, &QAbstractAnimation::finished, m_button, [this] { m_button->setGraphicsEffect(nullptr); });
    blink->start(QAbstractAnimation::DeleteWhenStopped);
}
