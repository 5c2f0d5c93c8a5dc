#pragma once

#include "cli/CLRCliCommand.h"

// nivra snooze ID SNOOZE|--at ISO-DATETIME
class CLRSnoozeCommand final : public CLRCliCommand
{
public:
    QStringList usage() const override;
    void run(CLRCliSession &session, const QStringList &arguments) override;
};
