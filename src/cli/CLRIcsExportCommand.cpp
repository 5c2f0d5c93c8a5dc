/*
 * Writes every task of the store into a folder as one .ics file, named after the task's unique
 * identifier. The store is verified and the tasks are fetched before the folder is made. All files
 * go through one folder transaction, and a failed folder creation, write or commit is refused with
 * one message naming the folder and the cause.
 */
#include "cli/CLRIcsExportCommand.h"

#include "base/CLRPrivateFiles.h"
#include "cli/CLRCliArguments.h"
#include "cli/CLRCliError.h"
#include "cli/CLRCliSession.h"
#include "ical/CLRVTodoMapping.h"
#include "ical/CLRVTodoWriter.h"
#include "ical/CLRVdirFolder.h"
#include "model/CLRFileError.h"
#include "model/CLRFolderTransaction.h"
#include "model/CLRTask.h"

#include <QCoreApplication>

#include <cerrno>

QStringList CLRIcsExportCommand::usage() const
{
    return {QStringLiteral("export --ics DIR")};
}

void CLRIcsExportCommand::run(CLRCliSession &session, const QStringList &arguments)
{
    const CLRCliArguments args(arguments, {{QStringLiteral("ics")}}, 1, 1);
    const QString folder = args.positional().first();
    // Builds the shared refusal, in which the folder and the cause fill the two placeholders.
    const auto refusal = [&folder](const QString &cause) {
        return CLRCliError(QCoreApplication::translate("CLRIcsExportCommand",
                                                       "Cannot write into %1: %2 No file in it was changed.")
                               .arg(folder, cause));
    };
    session.verifyStore();
    const QList<CLRTask *> tasks = CLRTask::allTasks(session.context());
    // errno is read straight after makeFolder fails, before another call can overwrite it.
    if (!CLRPrivateFiles::makeFolder(folder))
        throw refusal(CLRFileError::cause(errno));
    // Every file or none: the folder may be the user's synced calendar, where a
    // half-written export would travel on to their other devices.
    CLRFolderTransaction transaction(folder);
    for (const CLRTask *task : tasks) {
        // A failing write throws at once, and the transaction is left uncommitted.
        if (!transaction.write(CLRVdirFolder::fileNameFor(task->uniqueIdentifier()),
                               CLRVTodoWriter::write(CLRVTodoMapping::fromTask(task))))
            throw refusal(transaction.errorString());
    }
    if (!transaction.commit())
        throw refusal(transaction.errorString());
    // The count is every task of the store, for example "Exported 12 tasks to DIR."
    session.out() << QCoreApplication::translate("CLRIcsExportCommand", "Exported %1 tasks to %2.")
                         .arg(tasks.size())
                         .arg(folder)
                  << '\n';
}
