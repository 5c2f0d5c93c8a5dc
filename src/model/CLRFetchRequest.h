#pragma once

#include "model/CLRPredicate.h"

#include <vector>

struct CLRSortDescriptor
{
    CLRTaskKey key;
    bool ascending = true;
};

// Which tasks, in which order, how many: a query on the task entity.
struct CLRFetchRequest
{
    CLRPredicate predicate;
    std::vector<CLRSortDescriptor> sortDescriptors;
    int fetchLimit = 0; // 0: no limit
    int fetchBatchSize = 0; // rows materialised at a time; 0: all at once
    // Read the table in storage order and sort afterwards. For a listing of a
    // large share of the tasks that is cheaper than following an index to rows
    // all over the file; for a few rows it is far dearer.
    bool scansTable = false;
};
