#pragma once

class CLRManagedObjectContext;
class TaskRows;

// Brings a context's loaded objects up to the rows another connection
// committed: every row is read first, then each changed value is set and
// announced per key, and an object whose row is gone is retired. Nothing is
// recorded for saving or undo.
class ExternalChangeMerge
{
public:
    ExternalChangeMerge(CLRManagedObjectContext &context, const TaskRows &rows)
        : m_context(context), m_rows(rows)
    {
    }

    void run();

private:
    CLRManagedObjectContext &m_context;
    const TaskRows &m_rows;
};
