/*
 * Loads the CalDAV module once and hands out its connector. The static's initializer runs only on
 * the first call, so a failed load is logged once and null is returned from then on.
 */
#include "launch/CalDavModule.h"

#include "base/Log.h"
#include "launch/NivraModule.h"

#include <QString>

namespace CalDavModule {

CLRCalDavConnector *connector()
{
    using Entry = CLRCalDavConnector *(*)();
    static CLRCalDavConnector *loaded = [] {
        std::string error;
        const auto entry = reinterpret_cast<Entry>(NivraModule::find("nivra_sync.so", "nivraCalDavConnector", &error));
        if (!entry)
            nivraLog(QStringLiteral("Cannot load the CalDAV module (nivra_sync.so): %1").arg(QString::fromStdString(error)));
        return entry ? entry() : nullptr;
    }();
    return loaded;
}

} // namespace CalDavModule
