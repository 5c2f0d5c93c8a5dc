#include "model/CLRFetchedResultsController.h"

#include "model/CLRChangeSet.h"
#include "model/CLRManagedObjectContext.h"
#include "model/CLRTask.h"
#include "time/CLRTimeController.h"

#include <QHash>

CLRFetchedResultsController::Sectioning CLRFetchedResultsController::doSections()
{
    return {CLRTaskKey::LaterDate,
            [](const QDateTime &date) { return CLRTimeController::sharedController()->doDate(date); }};
}

CLRFetchedResultsController::Sectioning CLRFetchedResultsController::doneSections()
{
    return {CLRTaskKey::CompletedDate,
            [](const QDateTime &date) { return CLRTimeController::sharedController()->doneDate(date); }};
}

CLRFetchedResultsController::CLRFetchedResultsController(RequestFactory request,
                                                         CLRManagedObjectContext *context,
                                                         std::optional<Sectioning> sectioning,
                                                         QObject *parent)
    : QObject(parent), m_request(std::move(request)), m_context(context), m_sectioning(sectioning)
{
    connect(context, &CLRManagedObjectContext::objectsDidChange, this,
            &CLRFetchedResultsController::contextDidChange);
}

void CLRFetchedResultsController::performFetch()
{
    m_stale = false;
    m_sections.clear();
    if (!m_context) {
        m_result = {};
        return;
    }
    if (!m_sectioning) {
        m_result = m_context->executeFetchRequest(m_request());
        return;
    }
    QVariantList dates;
    m_result = m_context->executeFetchRequest(m_request(), m_sectioning->dateKey, dates);
    // The result is sorted on the list's first key, so the order in which names
    // first appear is the order of the sections' first tasks.
    QHash<QString, qsizetype> sectionIndex;
    for (qsizetype i = 0; i < m_result.size(); ++i) {
        const QVariant &stored = dates.at(i);
        const QString name =
            stored.isNull()
                ? QString()
                : m_sectioning->name(QDateTime::fromMSecsSinceEpoch(stored.toLongLong(), Qt::UTC));
        auto found = sectionIndex.constFind(name);
        if (found == sectionIndex.constEnd()) {
            found = sectionIndex.insert(name, m_sections.size());
            m_sections.append(Section{name, {}});
        }
        m_sections[*found].objectIDs.append(m_result.objectIDAt(i));
    }
}

void CLRFetchedResultsController::setPaused(bool paused)
{
    m_paused = paused;
    if (!paused && m_stale) {
        m_changedIDs.clear();
        m_everyChanged = true;
        refetch();
    }
}

void CLRFetchedResultsController::contextDidChange(const CLRChangeSet &changes)
{
    if (m_paused) {
        if (!m_stale)
            emit controllerContentWentStale();
        m_stale = true;
        return;
    }
    m_changedIDs.clear();
    m_everyChanged = false;
    for (const CLRTask *task : changes.inserted)
        m_changedIDs.insert(task->objectID());
    for (auto it = changes.updated.constBegin(); it != changes.updated.constEnd(); ++it)
        m_changedIDs.insert(it.key()->objectID());
    for (const CLRTask *task : changes.deleted)
        m_changedIDs.insert(task->objectID());
    refetch();
}

void CLRFetchedResultsController::refetch()
{
    emit controllerWillChangeContent();
    performFetch();
    emit controllerDidChangeContent();
}
