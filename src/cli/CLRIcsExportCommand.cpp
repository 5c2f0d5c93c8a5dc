#include "cli/CLRIcsExportCommand.h"

#include "cli/CLRCliArguments.h"
#include "cli/CLRCliError.h"
#include "cli/CLRCliSession.h"
#include "ical/CLRVTodoMapping.h"
#include "ical/CLRVTodoWriter.h"
#include "ical/CLRVdirFolder.h"
#include "model/CLRTask.h"

#include <QCoreApplication>

QStringList CLRIcsExportCommand::usage() const
{
    return {QStringLiteral("export --ics DIR")};
}

void CLRIcsExportCommand::run(CLRCliSession &session, const QStringList &arguments)
{
    const CLRCliArguments args(arguments, {{QStringLiteral("ics")}}, 1, 1);
    const CLRVdirFolder folder(args.positional().first());
    session.verifyStore();
    const QList<CLRTask *> tasks = CLRTask::allTasks(session.context());
    for (const CLRTask *task : tasks) {
        QString error;
        if (!folder.write(task->uniqueIdentifier(), CLRVTodoWriter::write(CLRVTodoMapping::fromTask(task)),
                          &error))
            throw CLRCliError(QCoreApplication::translate("CLRIcsExportCommand", "Cannot write into %1: %2")
                                  .arg(folder.path(), error));
    }
    session.out() << QCoreApplication::translate("CLRIcsExportCommand", "Exported %1 tasks to %2.")
                         .arg(tasks.size())
                         .arg(folder.path())
                  << '\n';
}
