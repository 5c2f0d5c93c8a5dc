#pragma once

#include "model/CLRFetchRequest.h"
#include "model/CLRFetchResult.h"
#include "model/CLRSectionGrouping.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

#include <QSet>

#include <functional>
#include <optional>

class CLRManagedObjectContext;
class CLRTask;
struct CLRChangeSet;
struct CLRTaskCollaborators;

// Keeps the result of a fetch request current on a context, optionally grouped
// into sections named after a date of each task. Observers hear before and after
// each batch of changes; the whole result is fetched again in between, so rows and
// sections always match the request (settings included, read afresh).
class CLRFetchedResultsController : public QObject
{
    Q_OBJECT
public:
    // Makes the request anew for each fetch, with the store's current settings and day.
    using RequestFactory = std::function<CLRFetchRequest(const CLRTaskCollaborators &)>;
    // Sections named after one stored date: the names come with the ids in one
    // query, without loading the tasks.
    struct Sectioning
    {
        using Labeller = CLRSectionGrouping::Labeller;
        CLRTaskKey dateKey;
        // Names dates as of one moment, so a whole list is named alike and the
        // moment is looked at once, not per row.
        Labeller (*labeller)(const CLRTaskCollaborators &collaborators);
    };
    static Sectioning doSections();
    static Sectioning doneSections();

    struct Section
    {
        QString name;
        QVector<qint64> objectIDs; // in fetch order
    };

    // Without a section name the result is one unnamed list.
    CLRFetchedResultsController(RequestFactory request, CLRManagedObjectContext *context,
                                std::optional<Sectioning> sectioning = {}, QObject *parent = nullptr);

    void performFetch();
    // Fetches only the first rows of the list, a page at a time, so a long list
    // shows without reading what is out of sight; 0 (the default): every row.
    // Sections are then those of the rows fetched, the last one perhaps partial.
    void setPageRows(int rows);
    // More rows match than the page holds.
    bool hasMore() const { return m_hasMore; }
    // The growing steps fetch again quietly (no change signals: nothing but the
    // page changed) and return whether they did. The page doubles, so reaching
    // the end of a long list reads it about twice in all, not once per page.
    bool fetchMore();
    // Grows the page to the task when the request matches it.
    bool fetchToInclude(qint64 id);
    // Every row from now on.
    bool fetchAll();
    // While paused (a list nobody sees) changes are only noted; resuming fetches
    // once if anything changed meanwhile.
    void setPaused(bool paused);
    CLRManagedObjectContext *context() const;
    const CLRFetchResult &fetchedObjects() const { return m_result; }
    bool hasSections() const { return m_sectioning.has_value(); }
    // Sections in the order of their first tasks; empty without a section name.
    const QVector<Section> &sections() const { return m_sections; }
    // The tasks the last batch changed or deleted (all of them may have changed
    // after a pause: then this is empty and everyChanged() is true).
    const QSet<qint64> &changedIDs() const { return m_changedIDs; }
    bool everyChanged() const { return m_everyChanged; }

signals:
    void controllerWillChangeContent();
    void controllerDidChangeContent();
    // Paused results no longer match the store; objects read from them earlier may be gone.
    void controllerContentWentStale();

private:
    void contextDidChange(const CLRChangeSet &changes);
    void refetch();
    bool canGrow() const;

    RequestFactory m_request;
    QPointer<CLRManagedObjectContext> m_context;
    std::optional<Sectioning> m_sectioning;
    QSet<qint64> m_changedIDs;
    bool m_everyChanged = false;
    CLRFetchResult m_result;
    QVector<Section> m_sections;
    bool m_paused = false;
    bool m_stale = true; // nothing fetched yet
    int m_pageRows = 0;  // 0: no page, every row
    bool m_hasMore = false;
};
