#include "QueuedWork.h"

#include <QCoreApplication>

namespace {
// A turn runs only what was queued before it began. Operations queue their work,
// which queues the change batch and a refresh, and a removal queues once more:
// four turns run all of it, and an idle turn costs next to nothing.
constexpr int turns = 4;
} // namespace

void QueuedWork::run()
{
    for (int i = 0; i < turns; ++i)
        QCoreApplication::processEvents();
}
