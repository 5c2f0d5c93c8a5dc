/*
 * Maps item UIDs to file names in a vdir folder, lists the folder's .ics files and reads one of
 * them without following links. fileNameFor keeps a UID as the name's stem only when
 * isSafeInFileName accepts it, and hashes it otherwise. itemFiles and read both resolve names
 * against m_path.
 */
#include "ical/CLRVdirFolder.h"

#include "model/CLRFileError.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>

namespace {

// The longest UID kept as a stem; with ".ics" added, a name has at most 204 characters.
constexpr qsizetype longestName = 200;

bool isSafeInFileName(const QString &uid)
{
    const auto safe = [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
               (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
               (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || QStringLiteral("-_.@+").contains(c);
    };
    // The leading-dot test keeps out ".", ".." and hidden names.
    return !uid.isEmpty() && uid.size() <= longestName && !uid.startsWith(QLatin1Char('.')) &&
           std::all_of(uid.begin(), uid.end(), safe);
}

} // namespace

QString CLRVdirFolder::fileNameFor(const QString &uid)
{
    // For example, "a/b" fails the check and becomes 64 hex characters plus ".ics".
    const QString stem =
        isSafeInFileName(uid)
            ? uid
            : QString::fromLatin1(QCryptographicHash::hash(uid.toUtf8(), QCryptographicHash::Sha256).toHex());
    return stem + QStringLiteral(".ics");
}

QStringList CLRVdirFolder::itemFiles() const
{
    return QDir(m_path).entryList({QStringLiteral("*.ics")}, QDir::Files | QDir::Readable, QDir::Name);
}

bool CLRVdirFolder::read(const QString &name, QByteArray *data, QString *error) const
{
    // O_NOFOLLOW makes the open fail when the name is a link, and errno then gives the reason.
    const int fd =
        ::open(QFile::encodeName(QDir(m_path).filePath(name)).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        *error = CLRFileError::cause(errno);
        return false;
    }
    QFile file;
    // The QFile owns the descriptor from here on and closes it.
    if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        *data = file.readAll();
        // readAll can stop partway, so the device's error is checked as well as the open.
        if (file.error() == QFileDevice::NoError)
            return true;
    }
    *error = file.errorString();
    return false;
}
