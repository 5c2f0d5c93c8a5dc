#include "cli/CLRAddCommand.h"

#include "cli/CLRCliArguments.h"
#include "cli/CLRCliDates.h"
#include "cli/CLRCliError.h"
#include "cli/CLRCliSession.h"
#include "cli/CLRCliTaskLine.h"
#include "model/CLRManagedObjectContext.h"
#include "model/CLRSiblingPosition.h"
#include "model/CLRTab.h"
#include "model/CLRTask.h"
#include "model/CLRTaskTitle.h"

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
    const QString title = CLRTaskTitle::fromOutside(args.positional().first());
    // Everything is checked before the store changes.
    std::optional<QDateTime> date;
    if (args.isSet(when))
        date = CLRCliDates::fromSnoozeWord(args.value(when), session.time());
    else if (args.isSet(at))
        date = CLRCliDates::fromIso(args.value(at));
    CLRTask *parent = args.isSet(parentOption) ? session.task(args.value(parentOption)) : nullptr;

    // Under a parent: first among its children, as the app's add-subtask command puts it. At the
    // root: after every root (where the text import puts its roots), not first, which would
    // renumber every root of the store.
    CLRTask *task = nullptr;
    if (parent) {
        task = parent->insertSubTask(title, CLRTabOrganize, true);
    } else {
        // Inserted out of the tree first: the insert opens the write transaction, so the last
        // position is read under the store's write lock and parallel adds never share one.
        CLRTask::Values values;
        values[static_cast<std::size_t>(CLRTaskKey::Title)] = title;
        values[static_cast<std::size_t>(CLRTaskKey::VisibleOrder)] = CLRTask::cutMarker;
        task = session.context()->insertNewTask(values);
        task->setVisibleOrder(CLRSiblingPosition::afterLast(nullptr, session.context()));
    }
    if (date)
        task->reschedule(*date);
    session.finish();
    session.out() << CLRCliTaskLine::describe(QCoreApplication::translate("CLRAddCommand", "Added"), *task)
                  << '\n';
}
