#pragma once

#include "model/CLRChangeSet.h"

#include <optional>
#include <utility>

// The changes of one batch, gathered as they happen and handed out once, when
// observers are told of them.
class ChangeBatch
{
public:
    enum class Change { Inserted, Updated, Deleted };

    bool isOpen() const { return m_open; }
    // True when this opens a new batch: observers are to hear that it begins.
    bool open() { return !std::exchange(m_open, true); }
    // Within an open batch.
    void add(CLRTask *task, CLRTaskKey key, Change change)
    {
        switch (change) {
        case Change::Inserted:
            m_changes.inserted.insert(task);
            break;
        case Change::Updated:
            m_changes.updated[task].insert(key);
            break;
        case Change::Deleted:
            m_changes.deleted.insert(task);
            break;
        }
    }
    // The open batch's changes, ending it; none when no batch is open.
    std::optional<CLRChangeSet> close()
    {
        if (!std::exchange(m_open, false))
            return std::nullopt;
        return std::exchange(m_changes, CLRChangeSet());
    }

private:
    bool m_open = false;
    CLRChangeSet m_changes;
};
