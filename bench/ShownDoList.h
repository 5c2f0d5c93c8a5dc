#pragma once

#include <QList>

class CLRManagedObjectContext;
class CLRTask;

// The Do list as the window shows it: every row loaded, with its section name,
// so the section caches that refreshes compare against are filled.
class ShownDoList
{
public:
    static QList<CLRTask *> show(CLRManagedObjectContext *context);
};
