#include "preferences/CLRWorkspace.h"

#include <QDesktopServices>

namespace CLRWorkspace {
namespace {
Opener &installedOpener()
{
    static Opener opener;
    return opener;
}
} // namespace

bool openURL(const QUrl &url)
{
    const Opener &opener = installedOpener();
    return opener ? opener(url) : QDesktopServices::openUrl(url);
}

void setOpener(Opener opener)
{
    installedOpener() = std::move(opener);
}

} // namespace CLRWorkspace
