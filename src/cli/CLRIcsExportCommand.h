#pragma once

#include "cli/CLRCliCommand.h"

// nivra export --ics DIR: every task as DIR/<UID>.ics, a folder todoman and
// vdirsyncer read; files of other UIDs are left alone.
class CLRIcsExportCommand final : public CLRCliCommand
{
public:
    QStringList usage() const override;
    void run(CLRCliSession &session, const QStringList &arguments) override;
};
