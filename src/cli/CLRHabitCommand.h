#pragma once

#include "cli/CLRCliCommand.h"

#include <QCoreApplication>

// nivra habit ID --every N --unit day|week|month|year [--times T] [--days mon,tue,...] | --off
class CLRHabitCommand final : public CLRCliCommand
{
    Q_DECLARE_TR_FUNCTIONS(CLRHabitCommand)

public:
    QStringList usage() const override;
    void run(CLRCliSession &session, const QStringList &arguments) override;
};
