#pragma once

#include "model/CLRManagedObjectContext.h"
#include "model/CLRTask.h"

#include <gtest/gtest.h>

#include <QStringList>

// The count label of every row must agree with the children listed under it.
inline void expectCountsMatchListedChildren(CLRManagedObjectContext *context)
{
    for (const CLRTask *task : CLRTask::allTasks(context))
        EXPECT_EQ(task->subtasksCount(), task->arrangedChildrenCount()) << task->title().toStdString();
}

// "title:position" for each task, to compare placements at a glance.
inline QStringList placements(const QList<CLRTask *> &tasks)
{
    QStringList result;
    for (const CLRTask *task : tasks)
        result << QStringLiteral("%1:%2").arg(task->title()).arg(task->visibleOrder());
    return result;
}
