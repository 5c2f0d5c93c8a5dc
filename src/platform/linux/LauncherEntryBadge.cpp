/*
 * Keeps a label and a visibility flag. Whenever either changes, it broadcasts the badge over D-Bus
 * and emits badgeChanged with what is actually shown.
 */
#include "platform/linux/LauncherEntryBadge.h"

#include <QDBusMessage>

LauncherEntryBadge::LauncherEntryBadge(const QDBusConnection &bus, QObject *parent)
    : QObject(parent), m_bus(bus)
{
}

void LauncherEntryBadge::setBadgeLabel(const QString &label)
{
    m_label = label;
    announce();
}

void LauncherEntryBadge::setBadgeVisible(bool visible)
{
    m_visible = visible;
    announce();
}

void LauncherEntryBadge::announce()
{
    bool isNumber = false;
    const qint64 count = m_label.toLongLong(&isNumber);
    // A badge is shown only when the label parses as a whole number and visibility is on: "5"
    // shows 5, while "new" hides the badge and sends a count of 0.
    const bool shown = m_visible && isNumber;
    // Docks ignore a 32-bit count: "count" must go out as int64.
    const QVariantMap properties{{QStringLiteral("count"), QVariant::fromValue(isNumber ? count : qint64(0))},
                                 {QStringLiteral("count-visible"), shown}};
    QDBusMessage update = QDBusMessage::createSignal(QStringLiteral("/org/nivra/Nivra/LauncherEntry"),
                                                     QStringLiteral("com.canonical.Unity.LauncherEntry"),
                                                     QStringLiteral("Update"));
    update << QStringLiteral("application://org.nivra.Nivra.desktop") << properties;
    // With no bus connection nothing is sent, but badgeChanged still fires so local displays stay
    // in step.
    if (m_bus.isConnected())
        m_bus.send(update);
    Q_EMIT badgeChanged(shown ? m_label : QString(), shown);
}
