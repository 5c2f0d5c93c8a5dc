#pragma once

#include <QMutex>

#include <memory>

// The process-wide instance of a controller: made on first use (under a lock,
// so two first callers get the same one), or installed by start-up and tests.
template <typename T> class CLRSharedInstance
{
public:
    template <typename Make> T *get(Make make)
    {
        QMutexLocker lock(&m_mutex);
        if (!m_instance) {
            m_owned = make();
            m_instance = m_owned.get();
        }
        return m_instance;
    }

    // The caller keeps ownership; null makes the next get() build a fresh one.
    void set(T *instance)
    {
        QMutexLocker lock(&m_mutex);
        m_instance = instance;
    }

private:
    QMutex m_mutex;
    T *m_instance = nullptr;
    std::unique_ptr<T> m_owned;
};
