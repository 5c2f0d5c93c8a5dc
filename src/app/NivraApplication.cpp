#include "app/NivraApplication.h"

#include "app/MainWindow.h"
#include "model/CLRCoreDataController.h"
#include "model/CLRManagedObjectContext.h"
#include "model/CLRTask.h"
#include "model/CLRTaskCollaborators.h"
#include "notifications/CLRBadgeController.h"
#include "notifications/CLRNotificationResponder.h"
#include "notifications/CLRNotificationsController.h"
#include "platform/Clock.h"
#include "platform/linux/LauncherEntryBadge.h"
#include "platform/linux/LinuxNotificationCenter.h"
#include "platform/linux/OpenALAudioEngine.h"
#include "platform/linux/SystemClock.h"
#include "sound/CLRSoundController.h"
#include "time/CLROptionsController.h"

#include <QApplication>
#include <QDBusConnection>
#include <QIcon>
#include <QMessageBox>
#include <QTimer>

namespace NivraApplication {

int run(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nivra"));
    QApplication::setApplicationDisplayName(QStringLiteral("Nivra"));
    QApplication::setApplicationVersion(QStringLiteral(NIVRA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("org.nivra.Nivra"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.nivra.Nivra")));

    SystemClock clock;
    Clock::setShared(&clock);
    CLROptionsController *options = CLROptionsController::sharedController();

    OpenALAudioEngine audio;
    CLRSoundController sounds(*options, audio);
    CLRSoundController::setSharedController(&sounds);

    CLRCoreDataController *store = CLRCoreDataController::sharedController();
    store->setup();
    CLRManagedObjectContext *context = store->managedObjectContext();

    MainWindow window(store);

    // Notifications, the schedule that feeds them and the launcher badge.
    const QDBusConnection bus = QDBusConnection::sessionBus();
    LinuxNotificationCenter notificationCenter(bus, clock, &audio);
    CLRNotificationsController hub(&notificationCenter, context, sounds);
    CLRNotificationResponder responder(context, hub, [&window] { return window.isVisible() && window.isActiveWindow(); });
    notificationCenter.setDelegate(&responder);
    LauncherEntryBadge launcherBadge(bus);
    CLRBadgeController badge(launcherBadge, context);
    CLRTaskCollaborators::shared().notifications = &hub;
    options->setNotificationScheduling(&hub);

    if (store->ready()) {
        CLRTask::recoverLostReordered(context);
        CLRTask::initializeRefreshTimer(context);
    }
    options->userDidEnterTheApp();
    notificationCenter.removeAllDeliveredNotifications();
    // The badge and the schedule follow the store; rebuilt whenever Nivra gains or loses focus.
    auto refreshOutside = [&] {
        badge.setCorrectBadge();
        hub.rescheduleAll();
    };
    QObject::connect(&app, &QGuiApplication::applicationStateChanged, &app, refreshOutside);
    QObject::connect(context, &CLRManagedObjectContext::didSave, &app, [&] { badge.setCorrectBadge(); });
    refreshOutside();

    window.show();
    if (!store->loadErrorMessage().isEmpty()) {
        // Told once; Nivra keeps running so the user can still look around, but saves nothing.
        QTimer::singleShot(0, &window, [&window, store] {
            QMessageBox::critical(&window, QStringLiteral("Nivra"), store->loadErrorMessage());
        });
    }
    const int status = app.exec();
    store->saveContext();
    hub.rescheduleAll();
    CLRTaskCollaborators::shared().notifications = nullptr;
    options->setNotificationScheduling(nullptr);
    return status;
}

} // namespace NivraApplication
