/*
 * Reschedules one task to a later time, then finishes the session and prints the task's line. The
 * time comes either from a snooze word, read against the session's clock, or from an ISO date-time
 * given with --at.
 */
#include "cli/CLRSnoozeCommand.h"

#include "cli/CLRCliArguments.h"
#include "cli/CLRCliDates.h"
#include "cli/CLRCliError.h"
#include "cli/CLRCliSession.h"
#include "cli/CLRCliTaskLine.h"
#include "model/CLRTask.h"

#include <QCoreApplication>

QStringList CLRSnoozeCommand::usage() const
{
    return {QStringLiteral("snooze ID SNOOZE"), QStringLiteral("snooze ID --at ISO-DATETIME")};
}

void CLRSnoozeCommand::run(CLRCliSession &session, const QStringList &arguments)
{
    const QString at = QStringLiteral("at");
    // The "at" option takes a value, and the command accepts one or two positionals: the id and an
    // optional snooze word.
    const CLRCliArguments args(arguments, {{at, true}}, 1, 2);
    const bool hasWord = args.positional().size() == 2;
    // The word and --at must not both be given, and one of them must be: hasWord equal to isSet
    // means both or neither.
    if (hasWord == args.isSet(at))
        throw CLRCliError(
            QCoreApplication::translate("CLRSnoozeCommand", "Give a snooze word or --at, one of them."));
    const QDateTime date =
        hasWord ? CLRCliDates::fromSnoozeWord(args.positional().at(1), session.time()) : CLRCliDates::fromIso(args.value(at));
    CLRTask *task = session.task(args.positional().first());
    task->reschedule(date);
    // The confirmation is printed only after session.finish(), so it follows the change rather
    // than coming before it.
    session.finish();
    session.out() << CLRCliTaskLine::describe(QCoreApplication::translate("CLRSnoozeCommand", "Snoozed"),
                                              *task)
                  << '\n';
}
