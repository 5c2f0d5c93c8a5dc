/*
 * Turns an errno value into one translated sentence, lower-case and ending in a full stop, so it
 * can finish a failure message. Causes a user can act on get their own wording, and any other
 * value falls back to the system's text.
 */
#include "model/CLRFileError.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

namespace CLRFileError {

QString cause(int error)
{
    switch (error) {
    case ENOSPC:
        return QCoreApplication::translate("CLRFileError", "the disk is full.");
    case EDQUOT:
        return QCoreApplication::translate("CLRFileError", "the disk quota is used up.");
    case EROFS:
        return QCoreApplication::translate("CLRFileError", "the file or its folder is read-only.");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("CLRFileError", "permission denied.");
    case ELOOP:
        return QCoreApplication::translate("CLRFileError",
                                           "it is a symbolic link, which Nivra does not follow.");
    case EFBIG:
        return QCoreApplication::translate("CLRFileError", "the file would be too large.");
    case ENOENT:
        return QCoreApplication::translate("CLRFileError", "there is no such file or folder.");
    case ENOTDIR:
        return QCoreApplication::translate("CLRFileError", "it is not a folder.");
    default:
        // strerror's text is decoded from the local 8-bit encoding and given the same closing full
        // stop as the translated sentences.
        return QString::fromLocal8Bit(std::strerror(error)) + QLatin1Char('.');
    }
}

} // namespace CLRFileError
