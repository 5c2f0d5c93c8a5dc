#include "model/CLRFetchedResultsController.h"

#include "model/CLRManagedObjectContext.h"
#include "model/CLRTask.h"

#include <QHash>

CLRFetchedResultsController::CLRFetchedResultsController(RequestFactory request,
                                                         CLRManagedObjectContext *context,
                                                         SectionName sectionName, QObject *parent)
    : QObject(parent), m_request(std::move(request)), m_context(context),
      m_sectionName(std::move(sectionName))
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
    m_result = m_context->executeFetchRequest(m_request());
    if (!m_sectionName)
        return;
    // The result is sorted on the list's first key, so the order in which names
    // first appear is the order of the sections' first tasks.
    QHash<QString, qsizetype> sectionIndex;
    for (qsizetype i = 0; i < m_result.size(); ++i) {
        const CLRTask *task = m_result.at(i);
        if (!task)
            continue;
        const QString name = m_sectionName(*task);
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
    if (!paused && m_stale)
        contextDidChange();
}

void CLRFetchedResultsController::contextDidChange()
{
    if (m_paused) {
        if (!m_stale)
            emit controllerContentWentStale();
        m_stale = true;
        return;
    }
    emit controllerWillChangeContent();
    performFetch();
    emit controllerDidChangeContent();
}
