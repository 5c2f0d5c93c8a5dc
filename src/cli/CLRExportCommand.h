/*
 * Declares the export command, which writes the store as indented text or as JSON.
 */
#pragma once

#include "cli/CLRCliCommand.h"

// nivra export [--json]
class CLRExportCommand final : public CLRCliCommand
{
public:
    QStringList usage() const override;
    void run(CLRCliSession &session, const QStringList &arguments) override;
};
