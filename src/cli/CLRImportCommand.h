#pragma once

#include "cli/CLRCliCommand.h"

// nivra import [--json] FILE|-
class CLRImportCommand final : public CLRCliCommand
{
public:
    QStringList usage() const override;
    void run(CLRCliSession &session, const QStringList &arguments) override;
};
