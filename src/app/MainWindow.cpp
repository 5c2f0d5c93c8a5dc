/*
 * Shows the store's Organize, Do and Done lists as three tabs of plain list widgets, one task
 * title per row. Do and Done rows are followed by a friendly date. Every list is rebuilt from its
 * fetch request at construction and each time the context signals changed objects. The window
 * title follows the current tab.
 */
#include "app/MainWindow.h"

#include "model/CLRCoreDataController.h"
#include "model/CLRManagedObjectContext.h"
#include "model/CLRTask.h"

#include <QListWidget>
#include <QTabWidget>

namespace {

// section is a CLRTask member that gives the text shown after the dash; null shows titles alone,
// as the Organize tab does.
void fill(QListWidget *list, CLRManagedObjectContext *context, const CLRFetchRequest &request,
          QString (CLRTask::*section)() const)
{
    // Each refresh rebuilds the rows from scratch, so any selection in the list is lost.
    list->clear();
    for (CLRTask *task : context->executeFetchRequest(request).toList()) {
        QString text = task->title();
        if (section)
            text += QStringLiteral("  —  ") + (task->*section)();
        list->addItem(text);
    }
}

} // namespace

MainWindow::MainWindow(CLRCoreDataController *store, QWidget *parent)
    : QMainWindow(parent), m_store(store), m_tabs(new QTabWidget(this)), m_organize(new QListWidget),
      m_do(new QListWidget), m_done(new QListWidget)
{
    m_tabs->addTab(m_organize, tr("Organize"));
    m_tabs->addTab(m_do, tr("Do"));
    m_tabs->addTab(m_done, tr("Done"));
    setCentralWidget(m_tabs);
    resize(420, 640);
    connect(m_tabs, &QTabWidget::currentChanged, this, &MainWindow::updateTitle);
    updateTitle(0);
    connect(store->managedObjectContext(), &CLRManagedObjectContext::objectsDidChange, this,
            &MainWindow::showData);
    showData();
}

void MainWindow::updateTitle(int tab)
{
    const QString titles[] = {tr("Lists"), tr("Reminders"), tr("History")};
    // qBound keeps an index of -1, which currentChanged sends when no tab is current, within the
    // three titles.
    setWindowTitle(titles[qBound(0, tab, 2)]);
}

void MainWindow::showData()
{
    CLRManagedObjectContext *context = m_store->managedObjectContext();
    fill(m_organize, context, CLRTask::allRootTasksFetchRequest(), nullptr);
    fill(m_do, context, CLRTask::doFetchRequest(), &CLRTask::doFriendlyDate);
    fill(m_done, context, CLRTask::doneFetchRequest(), &CLRTask::doneFriendlyDate);
}
