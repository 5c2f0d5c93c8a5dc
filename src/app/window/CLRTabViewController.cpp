#include "app/window/CLRTabViewController.h"

#include "app/window/CLRMainListViewController.h"
#include "model/CLRCoreDataController.h"

#include <QTimer>

namespace {
CLRTabViewController *sharedInstance = nullptr;
}

CLRTabViewController::CLRTabViewController(CLRCoreDataController *store, QWidget *parent)
    : QStackedWidget(parent), m_store(store)
{
    sharedInstance = this;
    if (store->ready())
        createLists();
    else
        connect(store, &CLRCoreDataController::readyChanged, this, [this](bool ready) {
            if (ready)
                QTimer::singleShot(0, this, &CLRTabViewController::createLists);
        });
}

CLRTabViewController::~CLRTabViewController()
{
    if (sharedInstance == this)
        sharedInstance = nullptr;
}

CLRTabViewController *CLRTabViewController::sharedController()
{
    return sharedInstance;
}

CLRMainListViewController *CLRTabViewController::mainListViewController(int tab) const
{
    return tab >= 1 && tab <= 3 ? m_lists[tab - 1] : nullptr;
}

void CLRTabViewController::createLists()
{
    if (m_lists[0])
        return;
    for (int tab = 1; tab <= 3; ++tab) {
        m_lists[tab - 1] = new CLRMainListViewController(tab, m_store->managedObjectContext(), this);
        addWidget(m_lists[tab - 1]);
    }
    setCurrentIndex(0);
    emit listsCreated();
}
