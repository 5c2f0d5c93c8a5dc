/*
 * Imports tasks from a file or from standard input, either as indented UTF-8 text or as a JSON
 * task dump. prepare reads the whole input and fills one of m_text and m_dump. run then writes
 * that content into the session's store and finishes the session. Refusals at either step surface
 * as CLRCliError, and a refused store write surfaces as the session's own error.
 */
#include "cli/CLRImportCommand.h"

#include "cli/CLRCliArguments.h"
#include "cli/CLRCliError.h"
#include "cli/CLRCliSession.h"
#include "model/CLRManagedObjectContext.h"
#include "model/CLRTask.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>

#include <cstdio>
#include <utility>

namespace {

const QString jsonOption = QStringLiteral("json");

CLRCliArguments parsed(const QStringList &arguments)
{
    return CLRCliArguments(arguments, {{jsonOption}}, 1, 1);
}

QByteArray readInput(const QString &path)
{
    QFile file(path);
    // The path "-" reads standard input, so the command can end a pipe.
    const bool opened =
        path == QLatin1String("-") ? file.open(stdin, QIODevice::ReadOnly) : file.open(QIODevice::ReadOnly);
    if (!opened)
        throw CLRCliError(CLRImportCommand::tr("Cannot read %1: %2").arg(path, file.errorString()));
    return file.readAll();
}

QString utf8Text(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder(bytes);
    // Invalid bytes would be decoded as replacement characters; hasError turns them into a refusal
    // instead.
    if (decoder.hasError())
        throw CLRCliError(CLRImportCommand::tr("The text is not UTF-8."));
    return text;
}

// Blank lines in a file are spacing, not tasks: the command line skips them.
qsizetype importText(const QString &text, const CLRCliSession &session)
{
    const qsizetype count =
        CLRTask::importIndentedText(text, session.context(), CLRIndentedText::BlankLines::Skipped, nullptr);
    // A negative count is how the text import reports a refused write.
    if (count < 0)
        throw session.refusedWrite();
    return count;
}

} // namespace

QStringList CLRImportCommand::usage() const
{
    return {QStringLiteral("import FILE|-"), QStringLiteral("import --json FILE|-")};
}

void CLRImportCommand::prepare(const QStringList &arguments, bool storeExists)
{
    const CLRCliArguments args = parsed(arguments);
    QByteArray input = readInput(args.positional().first());
    // Without --json the bytes must decode as UTF-8 text, and m_dump stays empty.
    if (!args.isSet(jsonOption)) {
        m_text = utf8Text(input);
        return;
    }
    try {
        m_dump = CLRTaskDump::read(std::move(input));
        // Without a store every reference must name a task of the dump; checked
        // now, a refused dump leaves no new, empty store behind.
        if (!storeExists)
            CLRTaskDump::check(*m_dump, nullptr);
    } catch (const CLRTaskDump::Refusal &refusal) {
        throw CLRCliError(refusal.message());
    }
}

void CLRImportCommand::run(CLRCliSession &session, const QStringList &arguments)
{
    Q_UNUSED(arguments);
    qsizetype count = 0;
    try {
        // m_dump being set chooses the JSON restore; otherwise the text from prepare is imported.
        count = m_dump ? CLRTaskDump::restore(*m_dump, session.context()) : importText(m_text, session);
    } catch (const CLRTaskDump::WriteRefused &) {
        // A refused store write gets the session's own error, and any other refusal gets its
        // message.
        throw session.refusedWrite();
    } catch (const CLRTaskDump::Refusal &refusal) {
        throw CLRCliError(refusal.message());
    }
    session.finish();
    // For example, a dump prints "Restored 12 tasks." and text prints "Imported 12 tasks."
    session.out() << (m_dump ? tr("Restored %1 tasks.") : tr("Imported %1 tasks.")).arg(count) << '\n';
}
