#pragma once

#include "cli/CLRCliOutput.h"
#include "time/CLRTimeController.h"

#include <QCoreApplication>
#include <QString>
#include <QTextStream>

#include <memory>

class CLRCliError;
class CLRCoreDataController;
class CLRManagedObjectContext;
class CLROptionsController;
class CLRTask;

// The store a command works on, opened as the app opens it (same settings,
// same folder unless --store names another file), and the command's output.
class CLRCliSession
{
    Q_DECLARE_TR_FUNCTIONS(CLRCliSession)

public:
    enum class Access {
        Reads,     // the store file must exist; one that cannot be written is read as it is
        Existing,  // the store file must exist
        MayCreate, // a missing store file is created (commands that add tasks)
    };

    // storeFile empty: the app's store, created when missing as the app does, but
    // never seeded with the first-launch tutorial. A store that cannot be opened
    // is a CLRCliError and is left untouched. The settings are the user's, as the
    // app reads them; the store's tasks reach them and the day model made from them.
    CLRCliSession(const QString &storeFile, Access access, CLROptionsController &options);
    ~CLRCliSession();
    CLRCliSession(const CLRCliSession &) = delete;
    CLRCliSession &operator=(const CLRCliSession &) = delete;

    CLRManagedObjectContext *context() const;
    CLRCoreDataController &store() const { return *m_store; }
    CLROptionsController &options() const { return m_time.options(); }
    const CLRTimeController &time() const { return m_time; }
    // The task an id typed by the user names; unknown or ambiguous is a CLRCliError.
    CLRTask *task(const QString &id) const;
    // Runs the work the task operations queued, then makes sure all of it is
    // saved; a CLRCliError when the store refused it (nothing was written then).
    void finish();
    // The error for a write the store refused (nothing was written): names the
    // store and the cause, as finish() does.
    CLRCliError refusedWrite() const;
    // Checks the whole store before a command hands its content over (export); a
    // CLRCliError when it is damaged.
    void verifyStore();
    // Ends the command: its output reaches stdout only now, and only when the store
    // met no damage on the way (a CLRCliError then, and nothing is printed).
    void close();

    // The command's output, held until close(), as the UTF-8 it will be written in.
    QTextStream &out() { return m_out; }
    // The same output for bytes written as they are, after what out() has taken.
    QIODevice &outDevice();

private:
    QString failureText() const;

    CLRTimeController m_time;
    std::unique_ptr<CLRCoreDataController> m_store;
    CLRCliOutput m_output;
    QTextStream m_out;
};
