// The window: start-up to the first painted list as a whole process, a Space
// on the top Do row until the Do list has repainted, and a title change until
// its Organize row has repainted.
#include "ProgramRun.h"
#include "ShownWindow.h"
#include "WorkloadCache.h"
#include "WorkloadStore.h"

#include "app/lifecycle/CLRMainWindow.h"
#include "app/outline/CLROutlineView.h"
#include "app/outline/CLROutlineViewController.h"
#include "app/outline/CLRTaskOutlineModel.h"
#include "app/window/CLRCoreViewController.h"
#include "model/CLRManagedObjectContext.h"
#include "model/CLRTask.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>

namespace {

// Times whole launches of the window program. The store folder is looked up, and generated if
// needed, before the loop, so that work is never timed.
void windowLaunch(benchmark::State &state)
{
    const QString folder = WorkloadCache::storeFolder(static_cast<int>(state.range(0)));
    for (auto _ : state)
        runProgram(NIVRA_BENCH_WINDOW, folder);
}

// Times one Space press on the selected top Do row until the Do model has signalled synchronized
// and the Do viewport has painted at least once more.
void completeTopDoRowWithSpace(benchmark::State &state)
{
    WorkloadStore store(static_cast<int>(state.range(0)), WorkloadStore::Use::Scratch);
    ShownWindow shown(store.controller());
    shown.window().show();
    // Tab 2 is the Do list, as outline(2) below also expects.
    shown.window().coreViewController()->switchToTab(2);
    CLROutlineViewController *doList = shown.outline(2);
    CLROutlineView *view = doList->outlineView();
    bool caughtUp = false;
    QObject::connect(doList->model(), &CLRTaskOutlineModel::synchronized, [&caughtUp] { caughtUp = true; });
    shown.watchPaints(view->viewport());
    // Lets the window lay out and paint once before the first iteration, so the initial show is
    // not counted in any measured step.
    QApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        // The top task is looked up again in each untimed setup, since the previous Space may have
        // moved it off the top.
        doList->selectTask(CLRTask::doTopTask(store.context()));
        QApplication::processEvents();
        caughtUp = false;
        const int paintsBefore = shown.paints();
        state.ResumeTiming();
        QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QApplication::sendEvent(view, &space);
        // Both conditions are needed because the model can catch up before the repaint or a paint
        // can arrive first; WaitForMoreEvents sleeps until an event comes instead of spinning.
        while (!caughtUp || shown.paints() == paintsBefore)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

// Times a title change of the first Organize root until its model synchronizes and the viewport
// paints again.
void renameTopOrganizeTask(benchmark::State &state)
{
    WorkloadStore store(static_cast<int>(state.range(0)), WorkloadStore::Use::Scratch);
    ShownWindow shown(store.controller());
    shown.window().show();
    CLROutlineViewController *organize = shown.outline(1);
    bool caughtUp = false;
    QObject::connect(organize->model(), &CLRTaskOutlineModel::synchronized, [&caughtUp] { caughtUp = true; });
    shown.watchPaints(organize->outlineView()->viewport());
    QApplication::processEvents();
    CLRTask *top = organize->rootItemAt(0);
    int turn = 0;
    for (auto _ : state) {
        caughtUp = false;
        const int paintsBefore = shown.paints();
        // Numbering each title keeps every new title different from the one before.
        top->setTitle(QStringLiteral("Renamed %1").arg(++turn));
        while (!caughtUp || shown.paints() == paintsBefore)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

} // namespace

// Real time is measured because the waited-for work runs in a child process or while the event
// loop sleeps, neither of which this process's CPU time would show.
BENCHMARK(windowLaunch)->Arg(10000)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(completeTopDoRowWithSpace)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(50)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(renameTopOrganizeTask)->Arg(100000)->Iterations(50)->UseRealTime()->Unit(benchmark::kMillisecond);
