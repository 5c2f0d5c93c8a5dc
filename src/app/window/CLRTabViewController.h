#pragma once

#include "app/window/CLRWindowCollaborators.h"

#include <QStackedWidget>

class CLRMainListViewController;

// The three lists in tab order (Organize, Do, Done), one shown at a time,
// built once the store is ready.
class CLRTabViewController : public QStackedWidget
{
    Q_OBJECT
public:
    explicit CLRTabViewController(const CLRWindowCollaborators &with, QWidget *parent = nullptr);

    // Tab 1, 2 or 3; null before the store is ready.
    CLRMainListViewController *mainListViewController(int tab) const;
    CLRMainListViewController *organizeViewController() const { return mainListViewController(1); }
    CLRMainListViewController *doViewController() const { return mainListViewController(2); }
    CLRMainListViewController *doneViewController() const { return mainListViewController(3); }

signals:
    void listsCreated();

private:
    void createLists();

    CLRWindowCollaborators m_with;
    CLRMainListViewController *m_lists[3] = {};
};
