/*
 * Runs one lifecycle operation on one task from the command line. info maps the command's
 * Operation to its command name, its untranslated verb and the CLRTask member function that does
 * the work. run resolves the first positional argument to a task, calls that member through the
 * pointer, finishes the session and prints one line. Remove falls out of the switch to the final
 * return, so any value other than the two named cases is treated as remove.
 */
#include "cli/CLRTaskOperationCommand.h"

#include "cli/CLRCliArguments.h"
#include "cli/CLRCliSession.h"
#include "cli/CLRCliTaskLine.h"
#include "cli/CLRShortIdentifiers.h"
#include "model/CLRTask.h"
#include "time/CLRLocalTime.h"

#include <QCoreApplication>

namespace {

struct OperationInfo
{
    const char *name;
    const char *verb;
    // The operation itself, invoked on the resolved task through pointer-to-member syntax.
    void (CLRTask::*run)();
};

OperationInfo info(CLRTaskOperationCommand::Operation operation)
{
    switch (operation) {
    case CLRTaskOperationCommand::Operation::Complete:
        // QT_TRANSLATE_NOOP only marks the verb; run translates it under the same context when
        // printing.
        return {"complete", QT_TRANSLATE_NOOP("CLRTaskOperationCommand", "Completed"), &CLRTask::complete};
    case CLRTaskOperationCommand::Operation::MoveToOrganize:
        return {"organize", QT_TRANSLATE_NOOP("CLRTaskOperationCommand", "Moved to Organize"),
                &CLRTask::moveToOrganize};
    case CLRTaskOperationCommand::Operation::Remove:
        break;
    }
    return {"remove", QT_TRANSLATE_NOOP("CLRTaskOperationCommand", "Removed"), &CLRTask::remove};
}

} // namespace

QStringList CLRTaskOperationCommand::usage() const
{
    return {QLatin1String(info(m_operation).name) + QStringLiteral(" ID")};
}

void CLRTaskOperationCommand::run(CLRCliSession &session, const QStringList &arguments)
{
    const CLRCliArguments args(arguments, {}, 1, 1);
    const OperationInfo operation = info(m_operation);
    CLRTask *task = session.task(args.positional().first());
    // Read first: a removed task is gone once the work has run.
    const QString shortId = CLRShortIdentifiers::shortId(task);
    const QString title = task->title();
    (task->*operation.run)();
    session.finish();
    const QString verb = QCoreApplication::translate("CLRTaskOperationCommand", operation.verb);
    // Remove prints from the values read before the run; the other operations print the task's
    // columns built from its state after the operation.
    if (m_operation == Operation::Remove)
        session.out() << verb << ' ' << shortId << "  " << CLRCliTaskLine::printable(title) << '\n';
    else
        session.out() << verb << ' '
                      << CLRCliTaskLine::columns(CLRCliTaskLine::Shown::of(*task), shortId,
                                                 CLRLocalTime::zone())
                      << '\n';
}
