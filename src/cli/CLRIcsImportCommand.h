#pragma once

#include "cli/CLRCliCommand.h"
#include "ical/CLRVTodo.h"

#include <QCoreApplication>

#include <vector>

// nivra import --ics DIR|FILE: creates or updates tasks by UID from a folder
// of .ics files or one file. Every file is read and checked before the store
// changes; one bad file refuses the whole import.
class CLRIcsImportCommand final : public CLRCliCommand
{
    Q_DECLARE_TR_FUNCTIONS(CLRIcsImportCommand)

public:
    QStringList usage() const override;
    void prepare(const QStringList &arguments, bool storeExists) override;
    void run(CLRCliSession &session, const QStringList &arguments) override;

private:
    std::vector<CLRVTodo> m_items;
};
