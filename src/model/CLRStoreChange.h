#pragma once

#include "model/CLRTask.h"

#include <memory>

// One recorded change to the store: what saving replays after a failure, what a
// child context hands to its parent, and what undo inverts.
struct CLRStoreChange
{
    enum class Kind { InsertTask, UpdateTask, DeleteTask };

    Kind kind;
    qint64 id;
    CLRTaskKey key = CLRTaskKey::Title; // UpdateTask only
    QVariant oldValue;                  // UpdateTask only
    QVariant newValue;                  // UpdateTask only
    // The whole row: InsertTask and DeleteTask only (shared, so updates stay small).
    std::shared_ptr<const CLRTask::Values> values;
};
