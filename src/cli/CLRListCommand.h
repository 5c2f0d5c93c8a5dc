/*
 * Declares the list command, which also says when its output is JSON meant for programs.
 */
#pragma once

#include "cli/CLRCliCommand.h"

// nivra list organize|do|done [--json]
class CLRListCommand final : public CLRCliCommand
{
public:
    QStringList usage() const override;
    void run(CLRCliSession &session, const QStringList &arguments) override;
    bool printsForPrograms(const QStringList &arguments) const override;
};
