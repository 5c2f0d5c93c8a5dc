#pragma once

#include <QStringList>

class CLRCliSession;

// One sub-command of the command line. It reads its own arguments (those after
// its name), works on the session's store and writes to stdout; a failure is
// thrown as CLRCliError.
class CLRCliCommand
{
public:
    virtual ~CLRCliCommand() = default;
    // The usage lines shown by --help, one per form.
    virtual QStringList usage() const = 0;
    // Runs before the store is opened: a command that reads input checks it
    // here, so input it refuses leaves no new store file behind. storeExists:
    // the store file is already there.
    virtual void prepare(const QStringList &arguments, bool storeExists)
    {
        Q_UNUSED(arguments);
        Q_UNUSED(storeExists);
    }
    virtual void run(CLRCliSession &session, const QStringList &arguments) = 0;
    // Whether the output is for other programs to read (JSON): such a command
    // runs with the English source texts, whatever the user's language.
    virtual bool printsForPrograms(const QStringList &arguments) const
    {
        Q_UNUSED(arguments);
        return false;
    }
};
