/*
 * Stacks the three tab lists and builds them at once if the store is ready, or else after the
 * store reports ready. Each list's accepted date hands its task to Do's outline for selection.
 * Until the lists exist, every lookup returns null.
 */
#include "app/window/CLRTabViewController.h"

#include "app/outline/CLROutlineViewController.h"
#include "app/window/CLRMainListViewController.h"
#include "model/CLRCoreDataController.h"
#include "model/CLRTask.h"

#include <QTimer>

CLRTabViewController::CLRTabViewController(const CLRWindowCollaborators &with, QWidget *parent)
    : QStackedWidget(parent), m_with(with)
{
    CLRCoreDataController *store = &with.store;
    if (store->ready())
        createLists();
    else
        connect(store, &CLRCoreDataController::readyChanged, this, [this](bool ready) {
            if (ready)
                QTimer::singleShot(0, this, &CLRTabViewController::createLists);
        });
}

CLRMainListViewController *CLRTabViewController::mainListViewController(int tab) const
{
    return tab >= 1 && tab <= 3 ? m_lists[tab - 1] : nullptr;
}

void CLRTabViewController::createLists()
{
    // Another ready signal must not build a second set of lists.
    if (m_lists[0])
        return;
    for (int tab = 1; tab <= 3; ++tab) {
        m_lists[tab - 1] = new CLRMainListViewController(tab, m_with, this);
        addWidget(m_lists[tab - 1]);
    }
    // A date given in any list shows the task selected in Do.
    CLROutlineViewController *doList = doViewController()->outlineViewController();
    // Every list, Do's included, forwards its accepted task to Do's outline.
    for (CLRMainListViewController *list : m_lists)
        connect(list, &CLRMainListViewController::dateAndHabitAccepted, doList,
                &CLROutlineViewController::setTaskToSelect);
    // Organize is shown first, and listsCreated is emitted only after the wiring is done.
    setCurrentIndex(0);
    emit listsCreated();
}
