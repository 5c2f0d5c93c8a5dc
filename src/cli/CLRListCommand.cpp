/*
 * Prints one of the three task lists, organize, do or done. run maps the list name to a tab and
 * builds that tab's sections from the store. It then writes them through CLRListingFormat, as text
 * or, with --json, as JSON.
 */
#include "cli/CLRListCommand.h"

#include "cli/CLRCliArguments.h"
#include "cli/CLRCliError.h"
#include "cli/CLRCliSession.h"
#include "cli/CLRListingFormat.h"

#include <QCoreApplication>

namespace {

// Names match exactly. Anything else refuses the command and lists the three choices.
CLRTab tabNamed(const QString &name)
{
    if (name == QLatin1String("organize"))
        return CLRTabOrganize;
    if (name == QLatin1String("do"))
        return CLRTabDo;
    if (name == QLatin1String("done"))
        return CLRTabDone;
    throw CLRCliError(
        QCoreApplication::translate("CLRListCommand", "Unknown list \"%1\"; one of: organize do done")
            .arg(name));
}

} // namespace

QStringList CLRListCommand::usage() const
{
    return {QStringLiteral("list organize|do|done [--json]")};
}

// Looks for the literal --json among the raw arguments, before they are parsed.
bool CLRListCommand::printsForPrograms(const QStringList &arguments) const
{
    return arguments.contains(QStringLiteral("--json"));
}

void CLRListCommand::run(CLRCliSession &session, const QStringList &arguments)
{
    const CLRCliArguments args(arguments, {{QStringLiteral("json")}}, 1, 1);
    const CLRTab tab = tabNamed(args.positional().first());
    const CLRListingSections sections = CLRTaskListing::build(tab, session.context());
    // A device that refuses a write fails the command when the output is handed over.
    if (args.isSet(QStringLiteral("json")))
        CLRListingFormat::writeJson(session.outDevice(), sections);
    else
        CLRListingFormat::writeText(session.out(), sections);
}
