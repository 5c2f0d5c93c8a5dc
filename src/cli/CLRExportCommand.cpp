#include "cli/CLRExportCommand.h"

#include "cli/CLRCliArguments.h"
#include "cli/CLRCliSession.h"
#include "cli/CLRCliTaskLine.h"
#include "cli/CLRTaskListing.h"
#include "model/CLRTaskDump.h"

QStringList CLRExportCommand::usage() const
{
    return {QStringLiteral("export [--json]")};
}

void CLRExportCommand::run(CLRCliSession &session, const QStringList &arguments)
{
    const CLRCliArguments args(arguments, {{QStringLiteral("json")}}, 0, 0);
    // A backup is only as good as the store it is read from.
    session.verifyStore();
    // A device that refuses a write fails the command when the output is handed over.
    if (args.isSet(QStringLiteral("json"))) {
        CLRTaskDump::write(session.context(), session.outDevice());
        return;
    }
    // The indented text format the import reads: four spaces per level. A title is
    // written as a listing shows it, so one that still holds a line break (from
    // before titles were kept to one line) stays one task, and none reaches the
    // terminal as an escape sequence.
    QString line; // reused for every task
    for (const CLRListingRow &row : CLRTaskListing::organizeTree(session.context()).rows) {
        line.fill(QLatin1Char(' '), 4 * qsizetype(row.depth));
        line += CLRCliTaskLine::printable(row.task.title);
        line += QLatin1Char('\n');
        session.out() << line;
    }
}
