/*
 * Builds the snooze buttons offered on notifications and maps a clicked button's identifier back
 * to its delay, both from one table.
 */
#include "notifications/CLRNotificationActions.h"

#include <QCoreApplication>

#include <array>

namespace {
struct SnoozeAction
{
    const char *identifier;
    const char *title;
    qint64 seconds;
};

// Each identifier must be unique, because snoozeSeconds returns the first match; for example, "b"
// gives 7200 seconds.
constexpr std::array<SnoozeAction, 2> snoozes = {{
    {"a", QT_TRANSLATE_NOOP("CLRNotificationActions", "Snooze 15min"), 15 * 60},
    {"b", QT_TRANSLATE_NOOP("CLRNotificationActions", "Snooze 2h"), 2 * 60 * 60},
}};
} // namespace

QList<CLRUserNotificationAction> CLRNotificationActions::snoozeActions()
{
    QList<CLRUserNotificationAction> actions;
    for (const SnoozeAction &s : snoozes)
        actions.append(
            {QLatin1String(s.identifier), QCoreApplication::translate("CLRNotificationActions", s.title)});
    return actions;
}

std::optional<qint64> CLRNotificationActions::snoozeSeconds(const QString &actionIdentifier)
{
    for (const SnoozeAction &s : snoozes) {
        if (actionIdentifier == QLatin1String(s.identifier))
            return s.seconds;
    }
    return std::nullopt;
}
