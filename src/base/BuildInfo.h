#pragma once

#include <QString>

// The version of this build and its build number, both set by the build system.
namespace BuildInfo {

// "0.3.0"
QString shortVersion();
// "142": grows with every build; the welcome window keys its flag by it.
QString buildNumber();
// "0.3.0 (142)"
QString versionText();

} // namespace BuildInfo
