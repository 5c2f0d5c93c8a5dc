/*
 * Locates the sounds folder as the first "sounds" directory along the resource search path, and
 * resolves a bare file name to an absolute path inside it; either gives a null string when nothing
 * is found.
 */
#include "sound/SoundResources.h"

#include "base/Resources.h"

#include <QDir>
#include <QFileInfo>

namespace SoundResources {

QString folder()
{
    for (const QString &dir : Resources::searchPath()) {
        const QFileInfo candidate(QDir(dir).filePath(QStringLiteral("sounds")));
        if (candidate.isDir())
            return candidate.absoluteFilePath();
    }
    return {};
}

QString path(const QString &fileName)
{
    // Names come from notifications too: never let one leave the folder.
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) || fileName.startsWith(QLatin1Char('.')))
        return {};
    const QString dir = folder();
    if (dir.isEmpty())
        return {};
    const QFileInfo candidate(QDir(dir).filePath(fileName));
    return candidate.isFile() ? candidate.absoluteFilePath() : QString();
}

} // namespace SoundResources
