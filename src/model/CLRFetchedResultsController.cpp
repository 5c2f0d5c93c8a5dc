/*
 * Keeps one list's fetch result, and optionally its date sections, in step with the context. A
 * factory builds the request anew from the context's collaborators at each fetch; performFetch()
 * runs it, pages it by asking one row past m_pageRows, and groups the rows into sections by their
 * stored date. Each objectsDidChange notification refetches between the will-change and did-change
 * signals; while paused, the first notification only marks the list stale and resuming refetches.
 * fetchMore(), fetchToInclude() and fetchAll() widen the page.
 */
#include "model/CLRFetchedResultsController.h"

#include "model/CLRChangeSet.h"
#include "model/CLRManagedObjectContext.h"
#include "model/CLRTask.h"
#include "time/CLRDoDateLabels.h"
#include "time/CLRDoneDateLabels.h"

CLRFetchedResultsController::Sectioning CLRFetchedResultsController::doSections()
{
    return {CLRTaskKey::LaterDate, [](const CLRTaskCollaborators &collaborators) {
                // The labels are captured when the labeller is made, which performFetch() does at
                // each fetch, so all rows of one fetch are labelled against the same state.
                return Sectioning::Labeller([labels = CLRDoDateLabels::current(*collaborators.time)](const QDateTime &date) {
                    return labels.label(date);
                });
            }};
}

CLRFetchedResultsController::Sectioning CLRFetchedResultsController::doneSections()
{
    return {CLRTaskKey::CompletedDate, [](const CLRTaskCollaborators &collaborators) {
                return Sectioning::Labeller([labels = CLRDoneDateLabels::current(*collaborators.options)](const QDateTime &date) mutable {
                    return labels.label(date);
                });
            }};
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

CLRManagedObjectContext *CLRFetchedResultsController::context() const
{
    return m_context;
}

bool CLRFetchedResultsController::canGrow() const
{
    // Paused results that missed changes are fetched afresh on resuming, not grown.
    return m_hasMore && m_context && !(m_paused && m_stale);
}

void CLRFetchedResultsController::setPageRows(int rows)
{
    // A negative size becomes 0, which performFetch() takes as no paging.
    m_pageRows = qMax(rows, 0);
}

bool CLRFetchedResultsController::fetchMore()
{
    if (!canGrow())
        return false;
    // Doubling: a 50-row page grows to 100, then 200. canGrow() needs m_hasMore, which only a
    // paged fetch sets, so the page is never 0 here.
    m_pageRows *= 2;
    performFetch();
    return true;
}

bool CLRFetchedResultsController::fetchToInclude(qint64 id)
{
    if (!canGrow() || m_result.objectIDs().contains(id))
        return false;
    const CLRFetchRequest request = m_request(m_context->collaborators());
    if (!m_context->fetchRequestMatches(request, id))
        return false;
    // Where it sits takes the whole list's ids once; the page then reaches a little past it.
    const qsizetype position = m_context->executeFetchRequest(request).objectIDs().indexOf(id);
    if (position < 0)
        return false;
    // Example: page 50 and position 120 give 100, then 200, which reaches past the row; the page
    // is positive here, so the loop ends.
    while (m_pageRows <= position)
        m_pageRows *= 2;
    performFetch();
    return true;
}

bool CLRFetchedResultsController::fetchAll()
{
    if (!canGrow())
        return false;
    // 0 turns paging off, so the next fetch takes every row.
    m_pageRows = 0;
    performFetch();
    return true;
}

void CLRFetchedResultsController::performFetch()
{
    m_stale = false;
    m_hasMore = false;
    m_sections.clear();
    if (!m_context) {
        m_result = {};
        return;
    }
    CLRFetchRequest request = m_request(m_context->collaborators());
    // One row past the page tells whether there are more.
    const bool paged = m_pageRows > 0 && request.fetchLimit == 0;
    if (paged)
        request.fetchLimit = m_pageRows + 1;
    QVariantList dates;
    // The sectioned call also fills dates with each row's stored date key, in the order of the
    // ids.
    m_result = m_sectioning ? m_context->executeFetchRequest(request, m_sectioning->dateKey, dates)
                            : m_context->executeFetchRequest(request);
    // Example: a page of 50 asks for 51; 51 rows back means more exist, and only the first 50 ids
    // and dates are kept.
    if (paged && m_result.size() > m_pageRows) {
        m_hasMore = true;
        m_result = CLRFetchResult(m_context, m_result.objectIDs().first(m_pageRows), request.fetchBatchSize);
        dates = dates.mid(0, m_pageRows);
    }
    if (!m_sectioning)
        return;
    CLRSectionGrouping grouping(m_sectioning->labeller(m_context->collaborators()));
    for (qsizetype i = 0; i < m_result.size(); ++i) {
        const QVariant &stored = dates.at(i);
        const qsizetype section = grouping.add(
            stored.isNull() ? QDateTime() : QDateTime::fromMSecsSinceEpoch(stored.toLongLong(), Qt::UTC));
        // An index equal to the section count means the grouping opened a new group, named by the
        // last name it added.
        if (section == m_sections.size())
            m_sections.append(Section{grouping.names().constLast(), {}});
        m_sections[section].objectIDs.append(m_result.objectIDAt(i));
    }
}

void CLRFetchedResultsController::setPaused(bool paused)
{
    m_paused = paused;
    // Which rows changed during the pause was not recorded, so the refetch marks every row
    // changed.
    if (!paused && m_stale) {
        m_changedIDs.clear();
        m_everyChanged = true;
        refetch();
    }
}

void CLRFetchedResultsController::contextDidChange(const CLRChangeSet &changes)
{
    if (m_paused) {
        // Stale is signalled once per pause, however many changes arrive.
        if (!m_stale)
            emit controllerContentWentStale();
        m_stale = true;
        return;
    }
    // The ids of inserted, updated and deleted tasks are recorded for readers of this change; the
    // fetch itself is rerun whole.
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
