#include "ical/CLRVdirFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSaveFile>

#include <algorithm>

namespace {

constexpr qsizetype longestName = 200;

bool isSafeInFileName(const QString &uid)
{
    const auto safe = [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
               (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
               (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || QStringLiteral("-_.@+").contains(c);
    };
    return !uid.isEmpty() && uid.size() <= longestName && !uid.startsWith(QLatin1Char('.')) &&
           std::all_of(uid.begin(), uid.end(), safe);
}

} // namespace

QString CLRVdirFolder::fileNameFor(const QString &uid)
{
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

bool CLRVdirFolder::write(const QString &uid, const QByteArray &ics, QString *error) const
{
    if (!QDir().mkpath(m_path)) {
        *error = QStringLiteral("cannot make the folder %1").arg(m_path);
        return false;
    }
    QSaveFile file(QDir(m_path).filePath(fileNameFor(uid)));
    if (!file.open(QIODevice::WriteOnly) || file.write(ics) != ics.size() || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}
