#include "cli/CLRCliSession.h"

#include "cli/CLRCliError.h"
#include "cli/CLRShortIdentifiers.h"
#include "model/CLRCoreDataController.h"
#include "model/CLRManagedObjectContext.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("CLRCliSession", text);
}

} // namespace

CLRCliSession::CLRCliSession(const QString &storeFile, Access access)
    : m_store(std::make_unique<CLRCoreDataController>()), m_out(stdout)
{
    if (!storeFile.isEmpty())
        m_store->setStoreURL(storeFile);
    m_store->setSeedsFirstLaunch(false);
    m_store->setPrefetchesOnOpen(false);
    const QFileInfo file(m_store->storeURL());
    if (file.isDir())
        throw CLRCliError(tr("%1 is a folder, not a store file.").arg(file.filePath()));
    // A mistyped --store path must not quietly become a new, empty store.
    if (!file.exists() && !storeFile.isEmpty() && access == Access::Existing)
        throw CLRCliError(tr("No store at %1.").arg(file.filePath()));
    m_store->setup();
    if (!m_store->ready())
        throw CLRCliError(
            tr("Cannot open the store %1: %2").arg(file.filePath(), m_store->loadErrorMessage()));
}

CLRCliSession::~CLRCliSession() = default;

CLRManagedObjectContext *CLRCliSession::context() const
{
    return m_store->managedObjectContext();
}

CLRTask *CLRCliSession::task(const QString &id) const
{
    const QList<CLRTask *> found = CLRShortIdentifiers::matching(id, context());
    if (found.isEmpty())
        throw CLRCliError(tr("No task with id \"%1\".").arg(id));
    if (found.size() > 1)
        throw CLRCliError(tr("The id \"%1\" names more than one task; give more of it.").arg(id));
    return found.first();
}

void CLRCliSession::finish()
{
    // The command is one action: its queued work runs and ends in one commit. A
    // store another process holds was waited for once, up to the busy timeout.
    context()->drain();
    if (context()->hasChanges())
        throw CLRCliError(tr("Could not save to %1: %2; nothing was changed.")
                              .arg(m_store->storeURL(), m_store->saveFailureCause()));
}
