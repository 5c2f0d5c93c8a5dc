#pragma once

#include <QString>

#include <stdexcept>

// Why a cloud back end could not do what it was asked. The sync controller
// decides from the kind: transient faults are retried with back-off, the
// fatal ones detach and attach again, refused credentials ask the user.
class CLRCloudError : public std::runtime_error
{
public:
    enum class Kind {
        Transient,          // network down, timeout, 5xx: try again later
        CredentialsRefused, // 401 / 403: ask for the password, do not loop
        CollectionGone,     // the collection or folder is no longer there
        TokenRejected,      // the sync token is no longer valid: list everything
        PreconditionFailed, // 412: another device wrote first; fetch and merge again
        Refused,            // any other answer the server will give again (4xx)
    };

    CLRCloudError(Kind kind, const QString &message)
        : std::runtime_error(message.toStdString()), m_kind(kind), m_message(message)
    {
    }

    Kind kind() const { return m_kind; }
    QString message() const { return m_message; }

private:
    Kind m_kind;
    QString m_message;
};
