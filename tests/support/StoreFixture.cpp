/*
 * Store-test helpers: a task made directly in the current context, titles in the order given, and
 * a flush of queued work followed by Qt events.
 */
#include "StoreFixture.h"

CLRTask *StoreFixture::newTask(const QString &title, CLRTask *parent, int position)
{
    CLRTask *task = context()->insertNewTask();
    task->setTitle(title);
    task->setParent(parent);
    task->setVisibleOrder(position);
    return task;
}

QStringList StoreFixture::titles(const QList<CLRTask *> &tasks)
{
    QStringList result;
    for (const CLRTask *task : tasks)
        result << task->title();
    return result;
}

void StoreFixture::runQueued()
{
    context()->drain();
    QCoreApplication::processEvents();
}
