#pragma once

#include <QString>

#include <stdexcept>

// An iCalendar text that cannot be taken: the message says why, worded for the user.
class CLRICalError : public std::runtime_error
{
public:
    explicit CLRICalError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    QString message() const { return m_message; }

private:
    QString m_message;
};
