#pragma once

// The app's operations run after the current event-loop turn. A benchmark runs
// those turns itself, so what it times has finished.
class QueuedWork
{
public:
    // Runs the queued work and what that work queues in turn.
    static void run();
};
