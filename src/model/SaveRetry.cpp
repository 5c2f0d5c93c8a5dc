#include "model/SaveRetry.h"

#include "base/Log.h"

SaveRetry::SaveRetry(std::function<void()> retry, std::function<void(bool, const QString &)> changed)
    : m_changed(std::move(changed))
{
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, std::move(retry));
}

void SaveRetry::failed(const QString &message)
{
    // Once per failure, not at every retry; the window says so as long as it lasts.
    if (!m_unsaved)
        nivraLog(QStringLiteral("Unresolved error %1, %2").arg(message, QStringLiteral("{}")));
    setUnsaved(true, message);
    if (m_timer.interval() > 0)
        m_timer.start();
}

void SaveRetry::succeeded()
{
    m_timer.stop();
    setUnsaved(false, {});
}

void SaveRetry::setUnsaved(bool unsaved, const QString &message)
{
    if (unsaved == m_unsaved)
        return;
    m_unsaved = unsaved;
    m_changed(unsaved, message);
}
