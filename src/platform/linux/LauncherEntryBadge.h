#pragma once

#include "notifications/CLRDockBadge.h"

#include <QDBusConnection>
#include <QObject>

// The badge on Nivra's launcher icon, announced with the LauncherEntry signal
// that docks and panels (Plasma, Dash to Dock, Plank) listen for. Docks show
// numbers only: a label that is not a number shows no badge.
class LauncherEntryBadge final : public QObject, public CLRDockBadge
{
    Q_OBJECT

public:
    explicit LauncherEntryBadge(const QDBusConnection &bus, QObject *parent = nullptr);

    void setBadgeLabel(const QString &label) override;
    void setBadgeVisible(bool visible) override;

Q_SIGNALS:
    // For places that repeat the badge, such as the tray icon's tooltip.
    void badgeChanged(const QString &label, bool visible);

private:
    void announce();

    QDBusConnection m_bus;
    QString m_label;
    bool m_visible = false;
};
