#pragma once

#include <deque>
#include <functional>

class QObject;

// The main context's actions. The first change or queued step opens one and
// posts one drain; the drain runs the queued steps in order (a step may queue
// more; they run in the same drain) and then ends the action.
class ContextActionQueue
{
public:
    // The posted drain goes with `receiver`; `ended` closes the action (one
    // undo step, one change batch, one commit).
    ContextActionQueue(QObject *receiver, std::function<void()> ended);

    bool isOpen() const { return m_open; }
    // Opens an action unless one is open, and posts its drain.
    void open();
    // A step of the current action, after the steps already queued.
    void enqueue(std::function<void()> step);
    // Runs every queued step, then ends the action.
    void drain();

private:
    void end();

    QObject *m_receiver;
    std::function<void()> m_ended;
    std::deque<std::function<void()>> m_steps;
    bool m_open = false;
    bool m_drainPosted = false;
    bool m_draining = false;
};
