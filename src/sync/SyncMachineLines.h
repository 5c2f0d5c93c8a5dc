#pragma once

#include "sync/CLRCloudError.h"
#include "sync/CLRSyncEngine.h"

#include <QList>
#include <QString>

// The lines `nivra sync --machine` writes on stdout for the sync controller that runs
// it as a child process: one definition for the writer and the reader.
//   progress FRACTION                     a step's progress, 0 to 1
//   done RECEIVED REMOVED-HERE SENT REMOVED-THERE SKIPPED   a step's summary
//   done COUNT                            tasks taken from another task list
//   checked ITEMS                         the back end answered; it holds ITEMS items
//   list sync|other URL NAME              a task list of the account
//   error KIND MESSAGE                    why the step failed (KIND: see CLRCloudError)
namespace SyncMachineLines {

QString progress(double fraction);
QString done(const CLRSyncEngine::Summary &summary);
QString taken(int count);
QString checked(qsizetype items);
QString taskList(bool isSync, const QString &url, const QString &name);
QString error(CLRCloudError::Kind kind, const QString &message);

struct Line
{
    enum class Kind { Progress, Done, Checked, TaskList, Error, Other };
    Kind kind = Kind::Other;
    double fraction = 0;         // progress
    QList<int> counts;           // done, checked
    bool isSync = false;         // list
    QString url;                 // list
    QString text;                // list: the name; error: the message
    CLRCloudError::Kind errorKind = CLRCloudError::Kind::Refused; // error

    // A step's summary said the store changed here (tasks received or deleted).
    bool changedStore() const { return kind == Kind::Done && counts.size() >= 2 && counts[0] + counts[1] > 0; }
};

Line read(const QString &line);

} // namespace SyncMachineLines
