#include "app/window/CLRFocusCountdown.h"

#include "focus/CLRFocusTimeLeft.h"
#include "model/CLRTask.h"

#include <QCoreApplication>

namespace {
// The status line's words belong with the window's other texts.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(CLRCoreViewController)
};
} // namespace

QString focusCountdownText(const CLRTask &task, const QString &shortName, const QDateTime &now)
{
    const bool focus = task.focusIsActive();
    // The dial shows the same time left, truncated to whole seconds.
    const double remaining = focusSecondsLeft(task, now);

    qint64 number = qint64(remaining);
    QString unit = Texts::tr("seconds");
    if (remaining > 60) {
        number = qint64((remaining - 1) / 60 + 1);
        unit = Texts::tr("minutes");
    }
    QString verb = focus ? Texts::tr("Focusing on") : Texts::tr("Relaxing");
    QString name = focus ? shortName : QString();
    if (!task.parent()) {
        verb = focus ? Texts::tr("Focusing") : Texts::tr("Relaxing");
        name.clear();
    }
    // Without a name the verb stands alone before the colon.
    const QString subject = name.isEmpty() ? verb : verb + QLatin1Char(' ') + name;
    return QStringLiteral("%1: %2 %3 %4").arg(subject, QString::number(number), unit, Texts::tr("left"));
}
