#include "cli/CLRImportCommand.h"

#include "cli/CLRCliArguments.h"
#include "cli/CLRCliError.h"
#include "cli/CLRCliSession.h"
#include "cli/CLRRootPosition.h"
#include "cli/CLRTaskDump.h"
#include "model/CLRManagedObjectContext.h"
#include "model/CLRTask.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>
#include <QUuid>

#include <cstdio>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("CLRImportCommand", text);
}

QByteArray readInput(const QString &path)
{
    QFile file(path);
    const bool opened =
        path == QLatin1String("-") ? file.open(stdin, QIODevice::ReadOnly) : file.open(QIODevice::ReadOnly);
    if (!opened)
        throw CLRCliError(tr("Cannot read %1: %2").arg(path, file.errorString()));
    return file.readAll();
}

QString utf8Text(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder(bytes);
    if (decoder.hasError())
        throw CLRCliError(tr("The text is not UTF-8."));
    // A file's last line break ends its last line; it does not start an empty task.
    if (text.endsWith(QLatin1String("\r\n")))
        text.chop(2);
    else if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

qsizetype importText(const QString &text, CLRManagedObjectContext *context)
{
    if (text.isEmpty())
        return 0;
    const int before = CLRTask::allTasksCount(context);
    // After every root already there, each with an identity of its own:
    // the seed's "initial-" identifiers would make two imports one.
    int position = CLRRootPosition::afterLast(context);
    for (CLRTask *root : CLRTask::tasksFromString(text, context)) {
        root->setUniqueIdentifier(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
        root->setVisibleOrder(position++);
    }
    return CLRTask::allTasksCount(context) - before;
}

} // namespace

QStringList CLRImportCommand::usage() const
{
    return {QStringLiteral("import FILE|-"), QStringLiteral("import --json FILE|-")};
}

void CLRImportCommand::run(CLRCliSession &session, const QStringList &arguments)
{
    const CLRCliArguments args(arguments, {{QStringLiteral("json")}}, 1, 1);
    const QByteArray input = readInput(args.positional().first());
    const qsizetype count = args.isSet(QStringLiteral("json"))
                                ? CLRTaskDump::restore(input, session.context())
                                : importText(utf8Text(input), session.context());
    session.finish();
    session.out() << (args.isSet(QStringLiteral("json")) ? tr("Restored %1 tasks.")
                                                         : tr("Imported %1 tasks."))
                         .arg(count)
                  << '\n';
}
