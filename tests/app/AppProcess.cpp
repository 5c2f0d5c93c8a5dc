/*
 * Starts the built binary and waits until its log shows launch done or the process stops.
 */
#include "AppProcess.h"

#include <QTest>

bool startApp(QProcess &nivra, const QStringList &arguments, QByteArray &log)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the app run with no display.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    nivra.setProcessEnvironment(environment);
    nivra.start(QStringLiteral(NIVRA_BINARY), arguments);
    if (!nivra.waitForStarted())
        return false;
    // Each poll appends new stderr to log. The wait ends on "CIPA", on the process stopping, or
    // after 20 seconds.
    const bool ended = QTest::qWaitFor(
        [&] {
            log += nivra.readAllStandardError();
            return log.contains("CIPA") || nivra.state() != QProcess::Running;
        },
        20000);
    // A timeout, or a process that stopped even after writing "CIPA", counts as a failure.
    return ended && nivra.state() == QProcess::Running;
}
