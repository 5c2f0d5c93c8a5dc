#pragma once

#include <QString>

#include <stdexcept>

// A command that cannot go on: the message goes to stderr, the exit code is 2,
// and nothing has been saved.
class CLRCliError : public std::runtime_error
{
public:
    explicit CLRCliError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    QString message() const { return m_message; }

private:
    QString m_message;
};
