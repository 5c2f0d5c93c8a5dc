#pragma once

class CLRCalDavConnector;

// The CalDAV module (nivra_sync.so: the CalDAV client and the keyring), loaded
// by `nivra sync` only.
namespace CalDavModule {
// The module's connector, loaded on first use; null when the module is missing.
CLRCalDavConnector *connector();
} // namespace CalDavModule
