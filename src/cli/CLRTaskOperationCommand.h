#pragma once

#include "cli/CLRCliCommand.h"

// nivra complete|organize|remove ID: one lifecycle operation on one task, the
// same one the app runs, so the store and every list end as they would there.
class CLRTaskOperationCommand final : public CLRCliCommand
{
public:
    enum class Operation { Complete, MoveToOrganize, Remove };

    explicit CLRTaskOperationCommand(Operation operation) : m_operation(operation) {}
    QStringList usage() const override;
    void run(CLRCliSession &session, const QStringList &arguments) override;

private:
    Operation m_operation;
};
