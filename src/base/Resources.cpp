/*
 * Builds an ordered list of folders and returns the first matching file found in them.
 * localizedPath() tries a name with a language suffix before the plain name.
 */
#include "base/Resources.h"

#include "base/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace Resources {

QStringList searchPath()
{
    QStringList dirs;
    // An explicit override comes first, so it shadows both the installed copy and the source tree.
    const QString override = qEnvironmentVariable("NIVRA_RESOURCES_DIR");
    if (!override.isEmpty())
        dirs << override;
    // Without an application object the executable's folder is unknown, so the installed-tree
    // candidate is left out.
    if (QCoreApplication::instance()) {
        const QDir exeDir(QCoreApplication::applicationDirPath());
        dirs << exeDir.absoluteFilePath(QStringLiteral("../" NIVRA_INSTALL_DATA_DIR));
    }
    dirs << QStringLiteral(NIVRA_SOURCE_RESOURCES_DIR);
    return dirs;
}

QString path(const QString &name, const QString &extension)
{
    const QString fileName = extension.isEmpty() ? name : name + QLatin1Char('.') + extension;
    // A resource name is ours, never a path: refuse anything that could leave the folder.
    if (fileName.contains(QLatin1Char('/')) || fileName.startsWith(QLatin1Char('.')))
        return {};
    // The first folder that holds the file wins. Folders that are missing are simply skipped.
    for (const QString &dir : searchPath()) {
        const QFileInfo candidate(QDir(dir).filePath(fileName));
        if (candidate.isFile())
            return candidate.absoluteFilePath();
    }
    return {};
}

QString localizedPath(const QString &name, const QString &extension)
{
    const QString language = Translations::language();
    if (!language.isEmpty()) {
        // For example, language "de", name "initDo" and extension "txt" look for "initDo_de.txt".
        const QString translated = path(name + QLatin1Char('_') + language, extension);
        if (!translated.isEmpty())
            return translated;
    }
    return path(name, extension);
}

} // namespace Resources
