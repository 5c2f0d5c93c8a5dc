#include "app/window/CLRFocusCountdown.h"

#include "focus/CLRFocusSeconds.h"
#include "model/CLRTask.h"

#include <QCoreApplication>

QString focusCountdownText(const CLRTask &task, const QString &shortName, const QDateTime &now)
{
    const bool focus = task.focusIsActive();
    const int length = focusSeconds(focus ? task.focusTime() : task.relaxTime());
    const QDateTime start = task.focusStartingDate();
    const qint64 remaining = start.isValid() ? length - start.secsTo(now) : length;

    const auto tr = [](const char *text) {
        return QCoreApplication::translate("CLRCoreViewController", text);
    };
    qint64 number = remaining;
    QString unit = tr("seconds");
    if (remaining > 60) {
        number = (remaining - 1) / 60 + 1;
        unit = tr("minutes");
    }
    QString verb = focus ? tr("Focusing on") : tr("Relaxing");
    QString name = focus ? shortName : QString();
    if (!task.parent()) {
        verb = focus ? tr("Focusing") : tr("Relaxing");
        name.clear();
    }
    // Without a name the verb stands alone before the colon.
    const QString subject = name.isEmpty() ? verb : verb + QLatin1Char(' ') + name;
    return QStringLiteral("%1: %2 %3 %4").arg(subject, QString::number(number), unit, tr("left"));
}
