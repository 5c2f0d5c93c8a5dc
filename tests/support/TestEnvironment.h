#pragma once

#include "ManualClock.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <memory>

// Pins what a test must not inherit from the machine: the clock, the time zone,
// the locale and the XDG folders (settings and data go to a fresh temp dir).
class TestEnvironment
{
public:
    explicit TestEnvironment(const QDateTime &now = defaultNow(), const QByteArray &timeZone = "UTC",
                             const QByteArray &locale = "en_US.UTF-8");
    ~TestEnvironment();
    TestEnvironment(const TestEnvironment &) = delete;
    TestEnvironment &operator=(const TestEnvironment &) = delete;

    ManualClock &clock() { return m_clock; }
    QString path(const QString &relative) const;
    static void setTimeZone(const QByteArray &timeZone);
    static void setLocale(const QByteArray &locale);
    static QDateTime defaultNow();

private:
    QTemporaryDir m_dir;
    ManualClock m_clock;
};
