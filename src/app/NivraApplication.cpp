#include "app/NivraApplication.h"

#include "platform/Clock.h"
#include "platform/linux/SystemClock.h"

#include <QApplication>
#include <QMainWindow>

namespace NivraApplication {

int run(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nivra"));
    QApplication::setDesktopFileName(QStringLiteral("org.nivra.Nivra"));
    SystemClock clock;
    Clock::setShared(&clock);
    QMainWindow window;
    window.show();
    return app.exec();
}

} // namespace NivraApplication
