#include "cli/CLRAddCommand.h"

#include "cli/CLRCliArguments.h"
#include "cli/CLRCliDates.h"
#include "cli/CLRCliError.h"
#include "cli/CLRCliSession.h"
#include "cli/CLRCliTaskLine.h"
#include "model/CLRTab.h"
#include "model/CLRTask.h"

#include <QCoreApplication>

#include <optional>

QStringList CLRAddCommand::usage() const
{
    return {QStringLiteral("add TITLE [--parent ID] [--when SNOOZE|--at ISO-DATETIME]")};
}

void CLRAddCommand::run(CLRCliSession &session, const QStringList &arguments)
{
    const QString parentOption = QStringLiteral("parent");
    const QString when = QStringLiteral("when");
    const QString at = QStringLiteral("at");
    const CLRCliArguments args(arguments, {{parentOption, true}, {when, true}, {at, true}}, 1, 1);
    if (args.isSet(when) && args.isSet(at))
        throw CLRCliError(QCoreApplication::translate("CLRAddCommand", "Give --when or --at, not both."));
    // Everything is checked before the store changes.
    std::optional<QDateTime> date;
    if (args.isSet(when))
        date = CLRCliDates::fromSnoozeWord(args.value(when));
    else if (args.isSet(at))
        date = CLRCliDates::fromIso(args.value(at));
    CLRTask *parent = args.isSet(parentOption) ? session.task(args.value(parentOption)) : nullptr;

    // Where the app's add commands put a new task: first among the Organize roots, or first under its parent.
    const QString title = args.positional().first();
    CLRTask *task = parent ? parent->insertSubTask(title, CLRTabOrganize, true)
                           : CLRTask::insertSubTaskAtRoot(title, CLRTabOrganize, false, CLRInsertAtIndex, 0,
                                                          session.context());
    if (date)
        task->reschedule(*date);
    session.finish();
    session.out() << CLRCliTaskLine::describe(QCoreApplication::translate("CLRAddCommand", "Added"), *task)
                  << '\n';
}
