/*
 * Runs queued steps as one action. The first open posts a single queued drain to the receiver's
 * event loop. The drain runs every step, including ones added while it runs, and end then calls
 * the ended callback once per opened action.
 */
#include "model/ContextActionQueue.h"

#include <QObject>

ContextActionQueue::ContextActionQueue(QObject *receiver, std::function<void()> ended)
    : m_receiver(receiver), m_ended(std::move(ended))
{
}

void ContextActionQueue::open()
{
    if (m_open)
        return;
    m_open = true;
    // Only one posted drain waits at a time, and a waiting drain also serves this action.
    if (m_drainPosted)
        return;
    m_drainPosted = true;
    QMetaObject::invokeMethod(
        m_receiver,
        [this] {
            m_drainPosted = false;
            drain();
        },
        Qt::QueuedConnection);
}

void ContextActionQueue::enqueue(std::function<void()> step)
{
    m_steps.push_back(std::move(step));
    open();
}

void ContextActionQueue::drain()
{
    // A step that drains runs inside this loop already.
    if (m_draining)
        return;
    m_draining = true;
    while (!m_steps.empty()) {
        std::function<void()> step = std::move(m_steps.front());
        m_steps.pop_front();
        step();
    }
    m_draining = false;
    end();
}

void ContextActionQueue::end()
{
    // With no action open, end does nothing, so the callback never runs twice for one action.
    if (!m_open)
        return;
    m_open = false;
    m_ended();
}
