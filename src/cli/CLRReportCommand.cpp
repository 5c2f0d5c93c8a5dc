/*
 * Prints the morning or evening report for the store, as CLRRaportController builds it from the
 * session's context.
 */
#include "cli/CLRReportCommand.h"

#include "cli/CLRCliArguments.h"
#include "cli/CLRCliError.h"
#include "cli/CLRCliSession.h"
#include "notifications/CLRRaportController.h"
#include "time/CLRTimeController.h"

#include <QCoreApplication>

QStringList CLRReportCommand::usage() const
{
    return {QStringLiteral("report morning|evening")};
}

void CLRReportCommand::run(CLRCliSession &session, const QStringList &arguments)
{
    const CLRCliArguments args(arguments, {}, 1, 1);
    const QString name = args.positional().first();
    // Only the exact words morning and evening are accepted. Any other name refuses the command
    // before a report is built.
    if (name != QLatin1String("morning") && name != QLatin1String("evening"))
        throw CLRCliError(
            QCoreApplication::translate("CLRReportCommand", "Unknown report \"%1\"; one of: morning evening")
                .arg(name));
    // The name, already checked, picks between the two report kinds.
    session.out() << CLRRaportController(session.context())
                         .raportForTime(name == QLatin1String("morning") ? CLRReportMorning
                                                                         : CLRReportEvening)
                  << '\n';
}
