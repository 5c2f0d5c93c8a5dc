/*
 * Turns the NIVRA_VERSION and NIVRA_BUILD_NUMBER macros into strings; versionText() joins the two.
 */
#include "base/BuildInfo.h"

namespace BuildInfo {

QString shortVersion()
{
    return QStringLiteral(NIVRA_VERSION);
}

QString buildNumber()
{
    return QStringLiteral(NIVRA_BUILD_NUMBER);
}

QString versionText()
{
    return QStringLiteral("%1 (%2)").arg(shortVersion(), buildNumber());
}

} // namespace BuildInfo
