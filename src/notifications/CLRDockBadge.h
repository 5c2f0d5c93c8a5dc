#pragma once

#include <QString>

// The launcher's badge on Nivra's icon.
class CLRDockBadge
{
public:
    virtual ~CLRDockBadge() = default;
    virtual void setBadgeLabel(const QString &label) = 0;
    virtual void setBadgeVisible(bool visible) = 0;
};
