/*
 * Builds the main window around the core view, restores its remembered geometry and fits it onto
 * the current screen. It also brings the window forward, defers start-up work until the first
 * paint, and handles closing. A close always ignores the event after saving the geometry. It then
 * hides the window or emits quitRequested, depending on whether a tray exists and on the stored or
 * just-asked close-without-tray choice.
 */
#include "app/lifecycle/CLRMainWindow.h"

#include "app/commands/CLRAppMenuController.h"
#include "app/window/CLRCoreViewController.h"
#include "app/window/CLRWindowCollaborators.h"
#include "settings/CLROptionsController.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWindow>

namespace {
// Room for the title bar and borders the window manager adds around the window.
constexpr int frameAllowance = 48;

// Waits for a window's first expose, which paints it, then hands the work to
// the loop's next turn and goes.
class FirstExpose : public QObject
{
public:
    // Parented to the window, so it is deleted along with the window if no matching expose ever
    // arrives.
    FirstExpose(QWindow *window, std::function<void()> work) : QObject(window), m_work(std::move(work))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The isExposed test skips expose events for a window leaving the screen; the m_work test
        // keeps a second expose, arriving before deleteLater takes effect, from firing twice.
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed() && m_work) {
            // Queued to the next turn, so the work starts after the paint this expose triggers
            // instead of delaying it; the filter still returns false so the expose is delivered.
            QTimer::singleShot(0, watched, std::move(m_work));
            m_work = nullptr;
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_work;
};
} // namespace

CLRMainWindow::CLRMainWindow(const CLRWindowCollaborators &with, QWidget *parent)
    : QMainWindow(parent), m_options(with.options), m_core(new CLRCoreViewController(with, this))
{
    setCentralWidget(m_core);
    setMinimumSize(320, 360);
    if (!restoreGeometry(m_options.mainWindowGeometry()))
        resize(440, 680);
    fitToScreen();
}

void CLRMainWindow::fitToScreen()
{
    const QScreen *screen = QGuiApplication::screenAt(geometry().center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // A size remembered on a larger screen (or at another scale) shrinks to this one.
    const QRect available = screen->availableGeometry().adjusted(0, frameAllowance / 2, 0, 0);
    const QSize size = this->size()
                           .boundedTo(available.size() - QSize(frameAllowance / 2, frameAllowance / 2))
                           .expandedTo(minimumSize());
    resize(size);
    const QRect placed(geometry().topLeft(), size);
    // Clamps the left edge so the whole width fits: with the area spanning 0 to 1919 and a width
    // of 440, a left of 1700 becomes 1479. The qMax keeps the bounds ordered when the window is as
    // wide as the area.
    const int x =
        qBound(available.left(), placed.left(), qMax(available.left(), available.right() - size.width()));
    const int y =
        qBound(available.top(), placed.top(), qMax(available.top(), available.bottom() - size.height()));
    if (QPoint(x, y) != placed.topLeft())
        setGeometry(QRect(QPoint(x, y), size));
}

void CLRMainWindow::bringForward()
{
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

void CLRMainWindow::afterFirstPaint(std::function<void()> work)
{
    // A hidden window has not been painted and may get no expose soon, so its work just runs on
    // the next turn.
    QWindow *handle = isVisible() ? windowHandle() : nullptr;
    if (!handle || handle->isExposed())
        QTimer::singleShot(0, this, std::move(work));
    else
        new FirstExpose(handle, std::move(work));
}

void CLRMainWindow::saveGeometryNow()
{
    m_options.setMainWindowGeometry(saveGeometry());
}

void CLRMainWindow::closeEvent(QCloseEvent *event)
{
    saveGeometryNow();
    event->ignore();
    // With a tray, closing only hides the window; the setting and the question apply only without
    // one.
    const int choice = QSystemTrayIcon::isSystemTrayAvailable() ? KeepRunningOnClose : closeWithoutTray();
    if (choice == QuitOnClose)
        emit quitRequested();
    else if (choice == KeepRunningOnClose)
        hide();
}

int CLRMainWindow::closeWithoutTray()
{
    // A stored keep or quit answer is used without asking.
    if (m_options.closeWithoutTray() != AskOnClose)
        return m_options.closeWithoutTray();
    // Without a tray a hidden Nivra cannot be seen: say once how to reach it, and let the user choose.
    QMessageBox question(QMessageBox::Question, tr("Keep Nivra Running?"),
                         tr("Nivra can keep running without its window, so your reminders still arrive."),
                         QMessageBox::NoButton, this);
    question.setObjectName(QStringLiteral("closeWithoutTrayQuestion"));
    question.setInformativeText(
        tr("Start Nivra again from your applications to bring the window back; quit it from its menu "
           "(%1). Nivra will not ask again.")
            .arg(CLRAppMenuController::quitShortcut().toString(QKeySequence::NativeText)));
    QPushButton *keep = question.addButton(tr("Keep Running"), QMessageBox::AcceptRole);
    QPushButton *quit = question.addButton(tr("Quit Nivra"), QMessageBox::DestructiveRole);
    question.addButton(QMessageBox::Cancel);
    question.setDefaultButton(keep);
    question.exec();
    // Cancel (or Escape) leaves the window open and asks again next time.
    int choice = AskOnClose;
    if (question.clickedButton() == keep)
        choice = KeepRunningOnClose;
    else if (question.clickedButton() == quit)
        choice = QuitOnClose;
    if (choice != AskOnClose)
        m_options.setCloseWithoutTray(choice);
    return choice;
}
