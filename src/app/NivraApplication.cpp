#include "app/NivraApplication.h"

#include "app/MainWindow.h"
#include "model/CLRCoreDataController.h"
#include "model/CLRTask.h"
#include "platform/Clock.h"
#include "platform/linux/SystemClock.h"

#include <QApplication>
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

    CLRCoreDataController *store = CLRCoreDataController::sharedController();
    store->setup();
    if (store->ready()) {
        CLRTask::recoverLostReordered(store->managedObjectContext());
        CLRTask::initializeRefreshTimer(store->managedObjectContext());
    }

    MainWindow window(store);
    window.show();
    if (!store->loadErrorMessage().isEmpty()) {
        // Told once; Nivra keeps running so the user can still look around, but saves nothing.
        QTimer::singleShot(0, &window, [&window, store] {
            QMessageBox::critical(&window, QStringLiteral("Nivra"), store->loadErrorMessage());
        });
    }
    const int status = app.exec();
    store->saveContext();
    return status;
}

} // namespace NivraApplication
