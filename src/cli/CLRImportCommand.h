#pragma once

#include "cli/CLRCliCommand.h"
#include "model/CLRTaskDump.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

// nivra import [--json] FILE|-
class CLRImportCommand final : public CLRCliCommand
{
    Q_DECLARE_TR_FUNCTIONS(CLRImportCommand)

public:
    QStringList usage() const override;
    // Reads and checks the whole input before the store is opened.
    void prepare(const QStringList &arguments, bool storeExists) override;
    void run(CLRCliSession &session, const QStringList &arguments) override;

private:
    // One of them, from prepare().
    QString m_text;
    std::optional<CLRTaskDump::Dump> m_dump;
};
