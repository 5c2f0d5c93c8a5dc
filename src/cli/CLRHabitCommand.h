#pragma once

#include "cli/CLRCliCommand.h"

// nivra habit ID --every N --unit day|week|month|year [--times T] [--days mon,tue,...] | --off
class CLRHabitCommand final : public CLRCliCommand
{
public:
    QStringList usage() const override;
    void run(CLRCliSession &session, const QStringList &arguments) override;
};
