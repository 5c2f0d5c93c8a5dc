#include "preferences/CLRWorkspace.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

namespace CLRWorkspace {
namespace {
constexpr int queryTimeoutMs = 3000;

Opener &installedOpener()
{
    static Opener opener;
    return opener;
}

// False when the desktop names no program for mail links. xdg-open would then hand
// the link to a web browser, which shows nothing for it, and still report success.
bool hasMailProgram()
{
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        return true; // nothing to ask: the desktop's own answer decides
    QProcess query;
    query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"),
                          QStringLiteral("x-scheme-handler/mailto")});
    if (!query.waitForFinished(queryTimeoutMs))
        return true;
    return !query.readAllStandardOutput().trimmed().isEmpty();
}
} // namespace

bool openURL(const QUrl &url)
{
    const Opener &opener = installedOpener();
    if (opener)
        return opener(url);
    if (url.scheme() == QLatin1String("mailto") && !hasMailProgram())
        return false;
    return QDesktopServices::openUrl(url);
}

void setOpener(Opener opener)
{
    installedOpener() = std::move(opener);
}

} // namespace CLRWorkspace
