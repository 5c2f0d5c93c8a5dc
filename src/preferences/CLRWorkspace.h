#pragma once

#include <QUrl>

#include <functional>

// Opens web and mail links with the desktop's handlers. Tests install an
// opener that records the link instead.
namespace CLRWorkspace {

using Opener = std::function<bool(const QUrl &)>;

// False when no program took the link (for a mail link: when the desktop names no mail program).
bool openURL(const QUrl &url);
// Null restores the desktop's handlers.
void setOpener(Opener opener);

} // namespace CLRWorkspace
