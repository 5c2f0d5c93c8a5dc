#pragma once

#include "model/CLRTaskKey.h"

#include <QHash>
#include <QSet>

class CLRTask;

// What changed in one batch (one turn of the event loop), as observers hear it.
// Deleted objects stay valid until the batch has been delivered.
struct CLRChangeSet
{
    QSet<CLRTask *> inserted;
    QHash<CLRTask *, QSet<CLRTaskKey>> updated;
    QSet<CLRTask *> deleted;

    bool isEmpty() const { return inserted.isEmpty() && updated.isEmpty() && deleted.isEmpty(); }
};
