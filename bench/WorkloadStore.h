#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

class CLRCoreDataController;
class CLRManagedObjectContext;

// A workload store opened as the app opens its store. Benchmarks that write get
// a scratch copy, so the cached workload stays as generated.
class WorkloadStore
{
public:
    enum class Use { ReadOnly, Scratch };

    // taskCount 0 with Use::Scratch gives a new empty store.
    WorkloadStore(int taskCount, Use use);
    ~WorkloadStore();
    WorkloadStore(const WorkloadStore &) = delete;
    WorkloadStore &operator=(const WorkloadStore &) = delete;

    CLRCoreDataController &controller() const { return *m_controller; }
    CLRManagedObjectContext *context() const;

private:
    std::unique_ptr<QTemporaryDir> m_scratch;
    std::unique_ptr<CLRCoreDataController> m_controller;
};
