/*
 * Picks one of two commands for a single command name by whether the option appears before any
 * "--"; usage lists both forms, and prepare and run hand the same unchanged arguments to the
 * chosen form, so each form parses them itself.
 */
#include "cli/CLRCliOptionSwitch.h"

CLRCliOptionSwitch::CLRCliOptionSwitch(const QString &option, std::unique_ptr<CLRCliCommand> withOption,
                                       std::unique_ptr<CLRCliCommand> otherwise)
    : m_option(QStringLiteral("--") + option), m_withOption(std::move(withOption)),
      m_otherwise(std::move(otherwise))
{
}

QStringList CLRCliOptionSwitch::usage() const
{
    // The form without the option is listed first in --help.
    return m_otherwise->usage() + m_withOption->usage();
}

CLRCliCommand &CLRCliOptionSwitch::form(const QStringList &arguments) const
{
    for (const QString &argument : arguments) {
        if (argument == QLatin1String("--")) // what follows is positional
            break;
        if (argument == m_option)
            return *m_withOption;
    }
    return *m_otherwise;
}

void CLRCliOptionSwitch::prepare(const QStringList &arguments, bool storeExists)
{
    form(arguments).prepare(arguments, storeExists);
}

void CLRCliOptionSwitch::run(CLRCliSession &session, const QStringList &arguments)
{
    form(arguments).run(session, arguments);
}
