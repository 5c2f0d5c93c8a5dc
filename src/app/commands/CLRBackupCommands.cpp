/*
 * Exports the context's tasks to a JSON file and restores them from one. Each direction has two
 * layers: a worker without dialogs (exportTo, restoreFrom) that returns an Outcome, and an entry
 * (exportBackup, restoreBackup) that adds the file dialogs and message boxes. A restore reads the
 * file, checks it, asks for confirmation, writes through the same context, clears the undo stack
 * and saves. Any CLRTaskDump::Refusal thrown on the way becomes a failed Outcome carrying its
 * message.
 */
#include "app/commands/CLRBackupCommands.h"

#include "base/Clock.h"
#include "model/CLRManagedObjectContext.h"
#include "model/CLRTaskDump.h"
#include "model/CLRUndoManager.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QSaveFile>
#include <QStandardPaths>

#include <optional>

namespace {

QString fileFilter()
{
    return QCoreApplication::translate("CLRBackupCommands", "Nivra backups (*.json);;All files (*)");
}

// A wait cursor while the whole store is read or written.
struct BusyCursor
{
    // Override cursors stack in Qt, so each constructor is matched by exactly one restore in the
    // destructor; copying is deleted so no copy can restore a second time.
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

} // namespace

CLRBackupCommands::CLRBackupCommands(CLRManagedObjectContext *context, QWidget *window, QObject *parent)
    : QObject(parent), m_context(context), m_window(window)
{
}

CLRBackupCommands::Outcome CLRBackupCommands::exportTo(const QString &file) const
{
    // Lives until the return, so the cursor also covers the commit.
    const BusyCursor busy;
    // Written aside and renamed: a failed export leaves a file of that name as it was.
    QSaveFile out(file);
    // The checks short-circuit in order: open, owner-only permissions, the dump, then commit. The
    // dump is written only into an opened file, and commit is reached only after a complete write.
    if (!out.open(QIODevice::WriteOnly) ||
        !out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        !CLRTaskDump::write(m_context, out) || !out.commit())
        return {false, tr("The backup could not be written to %1: %2")
                           .arg(QDir::toNativeSeparators(file), out.errorString())};
    return {true, {}};
}

CLRBackupCommands::Outcome CLRBackupCommands::restoreFrom(const QString &file,
                                                          const std::function<bool(qsizetype)> &confirm)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {false, tr("%1 cannot be read: %2").arg(QDir::toNativeSeparators(file), in.errorString())};
    // Held in an optional so it can be dropped while confirm shows its question and taken again
    // for the restore itself.
    std::optional<BusyCursor> busy(std::in_place);
    qsizetype count = 0;
    try {
        const CLRTaskDump::Dump dump = CLRTaskDump::read(in.readAll());
        CLRTaskDump::check(dump, m_context);
        busy.reset();
        // An empty confirm restores without asking. A declined one returns done false with an
        // empty message, and restoreBackup shows no box for that.
        if (confirm && !confirm(static_cast<qsizetype>(dump.tasks.size())))
            return {false, {}};
        busy.emplace();
        // Written in bulk: nothing of a whole store becomes a step to undo.
        count = CLRTaskDump::restore(dump, m_context);
    } catch (const CLRTaskDump::Refusal &refusal) {
        return {false, tr("%1 was not restored; your tasks are as they were.\n\n%2")
                           .arg(QDir::toNativeSeparators(file), refusal.message())};
    }
    // The steps recorded before would undo on top of the restored tasks.
    if (CLRUndoManager *undo = m_context->undoManager())
        undo->removeAllActions();
    QString error;
    // When the save fails, the restored tasks stay in the context; only the message tells that
    // they are not yet written.
    if (!m_context->save(&error))
        return {false, tr("The backup was restored but could not be saved yet: %1").arg(error)};
    // count is what restore returned, not the dump's size that confirm was shown.
    return {true, tr("Restored %1 tasks.").arg(count)};
}

void CLRBackupCommands::exportBackup()
{
    // The suggested name carries the local date in YYYY-MM-DD form, inside the Documents folder.
    const QString suggested =
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            .filePath(
                tr("Nivra backup %1.json").arg(Clock::now().toLocalTime().date().toString(Qt::ISODate)));
    const QString file = QFileDialog::getSaveFileName(m_window, tr("Export Backup"), suggested, fileFilter());
    // An empty name means the dialog was cancelled.
    if (file.isEmpty())
        return;
    if (const Outcome outcome = exportTo(file); !outcome.done)
        QMessageBox::warning(m_window, tr("Export Backup"), outcome.message);
}

void CLRBackupCommands::restoreBackup()
{
    const QString file = QFileDialog::getOpenFileName(
        m_window, tr("Restore Backup"), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        fileFilter());
    if (file.isEmpty())
        return;
    // Cancel is both the default and the escape button, so only an explicit Ok restores.
    const auto confirm = [this](qsizetype count) {
        return QMessageBox::question(
                   m_window, tr("Restore Backup"),
                   tr("Restore the %1 tasks of the backup? They replace your tasks with the "
                      "same identity; all your other tasks stay. The restore cannot be "
                      "undone.")
                       .arg(count),
                   QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel) == QMessageBox::Ok;
    };
    const Outcome outcome = restoreFrom(file, confirm);
    // A successful outcome always has a message; a failed one is empty only when the user
    // declined.
    if (outcome.done)
        QMessageBox::information(m_window, tr("Restore Backup"), outcome.message);
    else if (!outcome.message.isEmpty())
        QMessageBox::warning(m_window, tr("Restore Backup"), outcome.message);
}
