// One launch of the window: open a workload store, show the main window
// offscreen and quit at its first painted list. The benchmarks run it as a
// whole process.
#include "BenchEnvironment.h"
#include "LaunchStore.h"
#include "ShownWindow.h"

#include "app/lifecycle/CLRMainWindow.h"
#include "app/outline/CLROutlineView.h"
#include "app/outline/CLROutlineViewController.h"
#include "model/CLRCoreDataController.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const BenchEnvironment environment;
    int status = 0;
    const auto controller = openLaunchStore(argc, argv, status);
    if (!controller)
        return status;
    ShownWindow shown(*controller);
    QWidget *list = shown.outline(1)->outlineView()->viewport();
    shown.watchPaints(list);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        if (shown.paints() > 0)
            app.quit();
    });
    poll.start(0);
    shown.window().show();
    return app.exec();
}
