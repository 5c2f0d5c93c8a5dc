/*
 * Declares the report command, which prints the morning or evening report.
 */
#pragma once

#include "cli/CLRCliCommand.h"

// nivra report morning|evening
class CLRReportCommand final : public CLRCliCommand
{
public:
    QStringList usage() const override;
    void run(CLRCliSession &session, const QStringList &arguments) override;
};
