#pragma once

#include <QString>

// Generated workload stores, kept under the build tree between runs.
class WorkloadCache
{
public:
    // The data folder whose store holds the workload of that many tasks; the
    // store is generated first when missing or left unfinished by an earlier run.
    static QString storeFolder(int taskCount);
};
