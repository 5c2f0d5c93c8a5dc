#pragma once

#include "cli/CLRCliCommand.h"

// nivra add TITLE [--parent ID] [--when SNOOZE|--at ISO-DATETIME]
class CLRAddCommand final : public CLRCliCommand
{
public:
    QStringList usage() const override;
    void run(CLRCliSession &session, const QStringList &arguments) override;
};
