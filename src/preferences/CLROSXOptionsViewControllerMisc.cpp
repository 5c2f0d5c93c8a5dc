/*
 * Builds the Misc preferences pane from switches bound to CLROptionsController getter and setter
 * pairs, a name field, the launch-at-login switch and a check box for hiding tasks not due today.
 * The value of that last setting at construction is kept in m_prevHideValue. When the pane is left
 * and the setting differs from it, the pane asks whether to quit and emits quitRequested on yes.
 */
#include "preferences/CLROSXOptionsViewControllerMisc.h"

#include "preferences/CLRLaunchAtLoginSwitch.h"
#include "settings/CLROptionsController.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QMessageBox>
#include <QPushButton>

namespace {
// The Do list holds only the tasks due today at 2; the switch writes 2 or 0.
constexpr int hideNonTodayOn = 2;
constexpr int hideNonTodayOff = 0;
} // namespace

CLROSXOptionsViewControllerMisc::CLROSXOptionsViewControllerMisc(CLROptionsController &options,
                                                                 QWidget *parent)
    : CLRPreferencePane(options, tr("Misc"), QStringLiteral("misc"), parent),
      m_prevHideValue(options.dimNonTodayTasks())
{
    addSwitch("automoveTaskForward", tr("Move unfinished tasks forward"),
              &CLROptionsController::autoMoveForward, &CLROptionsController::setAutoMoveForward);
    // The switch carries its own text, so its row gets an empty label.
    form()->addRow(QString(), new CLRLaunchAtLoginSwitch(options, this));
    addText("firstName", tr("Your name:"), options.userName(),
            [&options](const QString &name) { options.setUserName(name); });
    addSwitch("scheduleAutomatically", tr("Schedule new Do tasks right away"),
              &CLROptionsController::scheduleAfterAdding, &CLROptionsController::setScheduleAfterAdding);
    addSwitch("confirmDeleting", tr("Ask before deleting"), &CLROptionsController::askForDeleting,
              &CLROptionsController::setAskForDeleting);
    auto *hideNonToday = new QCheckBox(tr("Show only today's tasks in Do"), this);
    hideNonToday->setObjectName(QStringLiteral("hideNonTodayReminders"));
    // Example: a stored 2 checks the box, while a stored 0 or any other number leaves it
    // unchecked; checking writes 2 and unchecking writes 0.
    hideNonToday->setChecked(options.dimNonTodayTasks() == hideNonTodayOn);
    connect(hideNonToday, &QCheckBox::toggled, this,
            [&options](bool on) { options.setDimNonTodayTasks(on ? hideNonTodayOn : hideNonTodayOff); });
    form()->addRow(QString(), hideNonToday);
    addSwitch("hideCompletedSubtasks", tr("Hide completed subtasks"),
              &CLROptionsController::removeTasksWhenCompleting,
              &CLROptionsController::setRemoveTasksWhenCompleting);
    addSwitch("hideSubtasksWithReminders", tr("Hide scheduled tasks in Organize"),
              &CLROptionsController::removeTasksWhenAddingReminder,
              &CLROptionsController::setRemoveTasksWhenAddingReminder);
}

void CLROSXOptionsViewControllerMisc::paneWillDisappear()
{
    // Unchanged since the pane was built, including changed and changed back: no question is
    // asked.
    if (options().dimNonTodayTasks() == m_prevHideValue)
        return;
    QMessageBox question(QMessageBox::Question, QStringLiteral("Nivra"), tr("Quit Nivra?"),
                         QMessageBox::NoButton, this);
    question.setInformativeText(
        tr("To see the tasks in Do properly, you must close and reopen Nivra. Do you want to do it now?"));
    question.setObjectName(QStringLiteral("quitNivraQuestion"));
    QPushButton *later = question.addButton(tr("Restart Later"), QMessageBox::RejectRole);
    QPushButton *quit = question.addButton(tr("Quit"), QMessageBox::AcceptRole);
    // Restart Later is the default, so pressing Enter keeps Nivra running.
    question.setDefaultButton(later);
    // exec() blocks until the user answers.
    question.exec();
    // "Restart Later" keeps the remembered value: the question comes again when the pane is next left.
    if (question.clickedButton() == quit)
        emit quitRequested();
}
