#include "app/NivraApplication.h"

#include "app/lifecycle/CLROSXAppDelegate.h"
#include "app/lifecycle/CLRSingleInstance.h"
#include "app/lifecycle/CLRStoreDamageDialog.h"
#include "appearance/CLRApplicationIcon.h"
#include "base/Clock.h"
#include "base/SystemClock.h"
#include "base/Translations.h"
#include "model/CLRCoreDataController.h"
#include "platform/linux/TerminationRequest.h"
#include "settings/CLROptionsController.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>

namespace NivraApplication {

int run(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nivra"));
    QApplication::setApplicationDisplayName(QStringLiteral("Nivra"));
    QApplication::setApplicationVersion(QStringLiteral(NIVRA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("org.nivra.Nivra"));
    QApplication::setWindowIcon(CLRApplicationIcon::icon());
    const Translations translations;
    // Closing the window hides it; Nivra runs on until the user quits.
    QApplication::setQuitOnLastWindowClosed(false);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QApplication::translate("NivraApplication", "A calm, keyboard-first to-do list."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption background(
        QStringLiteral("background"),
        QApplication::translate("NivraApplication", "Start in the tray without showing the window."));
    parser.addOption(background);
    const QCommandLineOption newTask(
        QStringLiteral("new-task"),
        QApplication::translate("NivraApplication", "Show the window with a new task to type."));
    parser.addOption(newTask);
    parser.process(app);
    const bool startNewTask = parser.isSet(newTask);
    const bool showWindow = startNewTask || !parser.isSet(background);
    using Request = CLRSingleInstance::Request;
    const Request request = startNewTask ? Request::NewTask
                            : showWindow ? Request::Activate
                                         : Request::Background;

    SystemClock clock;
    Clock::setShared(&clock);
    CLROptionsController::sharedController();

    int code = 0;
    {
        // A second start brings the running Nivra forward instead of opening the store twice;
        // a second start in the background leaves it as it is.
        CLRSingleInstance instance(CLRCoreDataController::sharedController()->storeURL());
        switch (instance.claim(request)) {
        case CLRSingleInstance::Claim::Alone:
            break;
        case CLRSingleInstance::Claim::Forwarded:
            return 0;
        case CLRSingleInstance::Claim::Refused:
            QMessageBox::critical(nullptr, QApplication::applicationDisplayName(), instance.refusal());
            return 1;
        }

        CLROSXAppDelegate delegate;
        QObject::connect(&instance, &CLRSingleInstance::activationRequested, &delegate,
                         &CLROSXAppDelegate::showMainWindow);
        QObject::connect(&instance, &CLRSingleInstance::newTaskRequested, &delegate,
                         &CLROSXAppDelegate::newDocument);
        // A logout or `kill` quits as the menu does: the last changes saved, the store closed.
        const TerminationRequest termination;
        QObject::connect(&termination, &TerminationRequest::requested, &delegate, &CLROSXAppDelegate::quit);
        delegate.applicationWillFinishLaunching();
        delegate.applicationDidFinishLaunching(showWindow);
        // Once the event loop runs: the new task's editor keeps the focus that the welcome
        // window of a new build would otherwise take from it.
        if (startNewTask)
            QTimer::singleShot(0, &delegate, &CLROSXAppDelegate::newDocument);
        code = app.exec();
    }
    // A damaged store was moved aside: a new Nivra starts on an empty one, once this
    // one has let go of the app lock.
    if (CLRStoreDamageDialog::restartRequested())
        QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
    return code;
}

} // namespace NivraApplication
