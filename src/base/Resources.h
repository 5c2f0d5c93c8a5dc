#pragma once

#include <QString>

// Locates Nivra's bundled resources (seed texts, sounds, icons) both in an
// installed tree (<prefix>/share/nivra) and when run from the build tree.
namespace Resources {

// Full path of the resource "name.extension", or an empty string when absent.
QString path(const QString &name, const QString &extension);

// The same in the language Nivra speaks ("initDo_de.txt") where there is one.
QString localizedPath(const QString &name, const QString &extension);

// The folders searched, in order.
QStringList searchPath();

} // namespace Resources
