/*
 * Imports VTODO items from a single .ics file or from a folder of them, in two steps. prepare
 * reads every file into m_items and turns read failures and parse errors into CLRCliError. When no
 * store exists yet, prepare also checks the items on their own. run later applies the collected
 * items to the session's store and reports how many were created and updated. run uses only
 * m_items and ignores its arguments, so prepare must have filled it first.
 */
#include "cli/CLRIcsImportCommand.h"

#include "base/Log.h"
#include "cli/CLRCliArguments.h"
#include "cli/CLRCliError.h"
#include "cli/CLRCliSession.h"
#include "ical/CLRICalError.h"
#include "ical/CLRICalImport.h"
#include "ical/CLRVTodoReader.h"
#include "ical/CLRVdirFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace {

// Returns the items of one file. Warnings about items read only in part are passed on, while a
// CLRICalError refuses the whole import, naming the file's path.
std::vector<CLRVTodo> readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CLRCliError(CLRIcsImportCommand::tr("Cannot read %1: %2").arg(path, file.errorString()));
    try {
        QStringList warnings;
        std::vector<CLRVTodo> items = CLRVTodoReader::read(file.readAll(), &warnings);
        // What was read only in part is imported, and said: on stderr and in the log.
        QTextStream err(stderr);
        for (const QString &warning : std::as_const(warnings)) {
            nivraLog(QStringLiteral("Import: %1: %2").arg(path, warning));
            err << "nivra: " << path << ": " << warning << Qt::endl;
        }
        return items;
    } catch (const CLRICalError &error) {
        throw CLRCliError(CLRIcsImportCommand::tr("%1: %2 Nothing was imported.").arg(path, error.message()));
    }
}

} // namespace

QStringList CLRIcsImportCommand::usage() const
{
    return {QStringLiteral("import --ics DIR|FILE")};
}

void CLRIcsImportCommand::prepare(const QStringList &arguments, bool storeExists)
{
    const CLRCliArguments args(arguments, {{QStringLiteral("ics")}}, 1, 1);
    const QString path = args.positional().first();
    QStringList files{path};
    // A folder stands for the item files CLRVdirFolder lists in it, each joined to the folder
    // path. Any other path is read as a single file.
    if (QFileInfo(path).isDir()) {
        files.clear();
        const CLRVdirFolder folder(path);
        for (const QString &name : folder.itemFiles())
            files << QDir(path).filePath(name);
    }
    // Items from all files are moved into m_items in file order. The first unreadable file throws,
    // so nothing reaches the store.
    for (const QString &file : files) {
        std::vector<CLRVTodo> items = readFile(file);
        m_items.insert(m_items.end(), std::make_move_iterator(items.begin()),
                       std::make_move_iterator(items.end()));
    }
    try {
        // Without a store the items must stand on their own; checked now, refused
        // input leaves no new, empty store behind.
        if (!storeExists)
            CLRICalImport::check(m_items, nullptr);
    } catch (const CLRICalError &error) {
        throw CLRCliError(error.message() + tr(" Nothing was imported."));
    }
}

void CLRIcsImportCommand::run(CLRCliSession &session, const QStringList &arguments)
{
    Q_UNUSED(arguments);
    CLRICalImport::Result result;
    try {
        // If apply throws, finish is never reached and the error is reported like a bad file.
        result = CLRICalImport::apply(m_items, session.context());
    } catch (const CLRICalError &error) {
        throw CLRCliError(error.message() + tr(" Nothing was imported."));
    }
    session.finish();
    // The total is created plus updated, so 3 new and 2 updated print "Imported 5 tasks (3 new, 2
    // updated)."
    session.out() << tr("Imported %1 tasks (%2 new, %3 updated).")
                         .arg(result.created + result.updated)
                         .arg(result.created)
                         .arg(result.updated)
                  << '\n';
}
