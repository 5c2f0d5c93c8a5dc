// The one symbol of the CalDAV module that `nivra sync` looks up.
#include "sync/caldav/CLRCalDavModuleConnector.h"

extern "C" __attribute__((visibility("default"))) CLRCalDavConnector *nivraCalDavConnector()
{
    static CLRCalDavModuleConnector connector;
    return &connector;
}
