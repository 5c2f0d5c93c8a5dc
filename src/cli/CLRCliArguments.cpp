#include "cli/CLRCliArguments.h"

#include "cli/CLRCliError.h"

#include <QCoreApplication>

CLRCliArguments::CLRCliArguments(const QStringList &arguments, const std::vector<Option> &options,
                                 qsizetype minPositional, qsizetype maxPositional)
{
    // Only long options: a title such as "-1 day" must not read as a cluster of letters.
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const Option &option : options)
        m_parser.addOption(option.takesValue ? QCommandLineOption(option.name, QString(), option.name)
                                             : QCommandLineOption(option.name));
    // The parser expects the program name first.
    if (!m_parser.parse(QStringList(QStringLiteral("nivra")) + arguments))
        throw CLRCliError(m_parser.errorText());
    const qsizetype count = m_parser.positionalArguments().size();
    if (count < minPositional)
        throw CLRCliError(QCoreApplication::translate("CLRCliArguments", "Missing argument."));
    if (count > maxPositional)
        throw CLRCliError(QCoreApplication::translate("CLRCliArguments", "Unexpected argument: %1")
                              .arg(m_parser.positionalArguments().at(maxPositional)));
}
