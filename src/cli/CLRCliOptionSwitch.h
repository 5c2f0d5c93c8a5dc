#pragma once

#include "cli/CLRCliCommand.h"

#include <QString>

#include <memory>

// One command name with two forms: one when an option is given (export --ics),
// the other otherwise; each form parses its own arguments.
class CLRCliOptionSwitch final : public CLRCliCommand
{
public:
    CLRCliOptionSwitch(const QString &option, std::unique_ptr<CLRCliCommand> withOption,
                       std::unique_ptr<CLRCliCommand> otherwise);

    QStringList usage() const override;
    void prepare(const QStringList &arguments, bool storeExists) override;
    void run(CLRCliSession &session, const QStringList &arguments) override;

private:
    CLRCliCommand &form(const QStringList &arguments) const;

    QString m_option;
    std::unique_ptr<CLRCliCommand> m_withOption;
    std::unique_ptr<CLRCliCommand> m_otherwise;
};
