#pragma once

#include "notifications/CLRDockBadge.h"

// Remembers what the badge was last set to.
class FakeDockBadge final : public CLRDockBadge
{
public:
    void setBadgeLabel(const QString &text) override { label = text; }
    void setBadgeVisible(bool value) override { visible = value; }

    QString label = QStringLiteral("untouched");
    bool visible = true;
};
