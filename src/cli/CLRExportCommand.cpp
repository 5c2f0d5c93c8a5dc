#include "cli/CLRExportCommand.h"

#include "cli/CLRCliArguments.h"
#include "cli/CLRCliSession.h"
#include "cli/CLRCliTaskLine.h"
#include "model/CLRTask.h"
#include "model/CLRTaskDump.h"

#include <QJsonDocument>

namespace {

// The indented text format the import reads: four spaces per level. A title is
// written as a listing shows it, so one that still holds a line break (from
// before titles were kept to one line) stays one task, and none reaches the
// terminal as an escape sequence.
void appendOutline(QString &out, const CLRTask *task, int depth)
{
    out +=
        QStringLiteral("    ").repeated(depth) + CLRCliTaskLine::printable(task->title()) + QLatin1Char('\n');
    for (const CLRTask *child : task->arrangedChildren())
        appendOutline(out, child, depth + 1);
}

} // namespace

QStringList CLRExportCommand::usage() const
{
    return {QStringLiteral("export [--json]")};
}

void CLRExportCommand::run(CLRCliSession &session, const QStringList &arguments)
{
    const CLRCliArguments args(arguments, {{QStringLiteral("json")}}, 0, 0);
    // A backup is only as good as the store it is read from.
    session.verifyStore();
    if (args.isSet(QStringLiteral("json"))) {
        session.out() << QJsonDocument(CLRTaskDump::dump(session.context())).toJson(QJsonDocument::Indented);
        return;
    }
    QString out;
    for (const CLRTask *root : CLRTask::allRootTasks(session.context()))
        appendOutline(out, root, 0);
    session.out() << out;
}
