#pragma once

#include "model/CLRFetchRequest.h"
#include "model/CLRFetchResult.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

#include <functional>

class CLRManagedObjectContext;
class CLRTask;

// Keeps the result of a fetch request current on a context, optionally grouped
// into sections by a text of each task. Observers hear before and after each
// batch of changes; the whole result is fetched again in between, so rows and
// sections always match the request (settings included, read afresh).
class CLRFetchedResultsController : public QObject
{
    Q_OBJECT
public:
    using RequestFactory = std::function<CLRFetchRequest()>;
    using SectionName = std::function<QString(const CLRTask &)>;

    struct Section
    {
        QString name;
        QVector<qint64> objectIDs; // in fetch order
    };

    // Without a section name the result is one unnamed list.
    CLRFetchedResultsController(RequestFactory request, CLRManagedObjectContext *context,
                                SectionName sectionName = {}, QObject *parent = nullptr);

    void performFetch();
    // While paused (a list nobody sees) changes are only noted; resuming fetches
    // once if anything changed meanwhile.
    void setPaused(bool paused);
    CLRManagedObjectContext *context() const { return m_context; }
    const CLRFetchResult &fetchedObjects() const { return m_result; }
    bool hasSections() const { return bool(m_sectionName); }
    // Sections in the order of their first tasks; empty without a section name.
    const QVector<Section> &sections() const { return m_sections; }

signals:
    void controllerWillChangeContent();
    void controllerDidChangeContent();
    // Paused results no longer match the store; objects read from them earlier may be gone.
    void controllerContentWentStale();

private:
    void contextDidChange();

    RequestFactory m_request;
    QPointer<CLRManagedObjectContext> m_context;
    SectionName m_sectionName;
    CLRFetchResult m_result;
    QVector<Section> m_sections;
    bool m_paused = false;
    bool m_stale = true; // nothing fetched yet
};
