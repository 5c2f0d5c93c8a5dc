#pragma once

#include <QString>
#include <QTimer>

#include <functional>

// Whether changes wait for the store: a refused commit is logged once, told to
// observers and tried again after an interval, until a commit succeeds.
class SaveRetry
{
public:
    // `retry` saves again; `changed` tells whether changes now wait, and why.
    SaveRetry(std::function<void()> retry, std::function<void(bool unsaved, const QString &message)> changed);

    bool isUnsaved() const { return m_unsaved; }
    // 0: only at the next save.
    void setInterval(int milliseconds) { m_timer.setInterval(milliseconds); }
    void failed(const QString &message);
    void succeeded();

private:
    void setUnsaved(bool unsaved, const QString &message);

    std::function<void(bool, const QString &)> m_changed;
    QTimer m_timer;
    bool m_unsaved = false;
};
