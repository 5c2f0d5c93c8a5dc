#include "cli/CLRCliSession.h"

#include "cli/CLRCliError.h"
#include "cli/CLRShortIdentifiers.h"
#include "model/CLRCoreDataController.h"
#include "model/CLRManagedObjectContext.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

CLRCliSession::CLRCliSession(const QString &storeFile, Access access, CLROptionsController &options)
    : m_time(options), m_store(std::make_unique<CLRCoreDataController>()), m_out(&m_output)
{
    m_store->collaborators().options = &options;
    m_store->collaborators().time = &m_time;
    if (!storeFile.isEmpty())
        m_store->setStoreURL(storeFile);
    m_store->setSeedsFirstLaunch(false);
    m_store->setPrefetchesOnOpen(false);
    m_store->setPageCacheKiB(2048);
    // A command that only reads never makes a store, nor turns an empty file into one.
    m_store->setCreatesStore(access == Access::MayCreate);
    // A backup can be made, and the tasks listed, even where the store cannot be written.
    m_store->setOpensReadOnlyWhenUnwritable(access == Access::Reads);
    const QFileInfo file(m_store->storeURL());
    if (file.isDir())
        throw CLRCliError(tr("%1 is a folder, not a store file.").arg(file.filePath()));
    // A mistyped --store path must not quietly become a new, empty store.
    if (!file.exists() && !storeFile.isEmpty() && access != Access::MayCreate)
        throw CLRCliError(tr("No store at %1.").arg(file.filePath()));
    m_store->setup();
    // Before the app's first start there is no store: nothing to list, and nothing is made.
    const bool noStoreYet =
        storeFile.isEmpty() && m_store->loadFailure().kind() == CLRStoreFailure::Kind::Missing;
    if (!m_store->ready() && !noStoreYet)
        throw CLRCliError(tr("Cannot open the store %1: %2").arg(file.filePath(), failureText()));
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
        throw refusedWrite();
}

CLRCliError CLRCliSession::refusedWrite() const
{
    return CLRCliError(tr("Could not save to %1: %2 Nothing was changed.")
                           .arg(m_store->storeURL(), m_store->lastWriteFailure().cause()));
}

void CLRCliSession::verifyStore()
{
    if (!m_store->ready()) // no store yet: nothing to check
        return;
    const CLRStoreFailure failure = m_store->verify();
    if (failure.isFailure())
        throw CLRCliError(tr("The store %1 failed its check: %2").arg(m_store->storeURL(), failure.cause()));
}

void CLRCliSession::close()
{
    // Damage met at any point makes the whole command fail: a listing or a backup
    // read from a damaged store would be partial, so none of it is printed.
    if (m_store->isDamaged())
        throw CLRCliError(tr("The store %1 is damaged; it was left as it is and nothing was printed.")
                              .arg(m_store->storeURL()));
    m_out.flush();
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly))
        throw CLRCliError(tr("Could not write the output: %1").arg(out.errorString()));
    if (!m_output.copyTo(out))
        throw CLRCliError(tr("Could not write the output: %1").arg(m_output.errorString()));
    if (m_store->isReadOnly())
        std::fprintf(stderr, "nivra: %s\n",
                     qPrintable(tr("%1 cannot be written; it was only read, and nothing was changed.")
                                    .arg(m_store->storeURL())));
}

QIODevice &CLRCliSession::outDevice()
{
    m_out.flush();
    return m_output;
}

QString CLRCliSession::failureText() const
{
    const CLRStoreFailure failure = m_store->loadFailure();
    return failure.isFailure() ? failure.cause() : m_store->loadErrorMessage();
}
