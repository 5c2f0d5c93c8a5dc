#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonDocument>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <vector>

class QProcess;

// Runs the built nivra binary as a user would: its own settings and data
// folders in a temp dir, a pinned time zone and locale, and a clock frozen at
// at `now` (local time of the zone) through libfaketime.
class CliRunner : public ::testing::Test
{
protected:
    struct Result
    {
        int exitCode = -1;
        QString out;
        QString err;
    };

    // The arguments follow `nivra`; --store is added unless the test works on the default store.
    Result nivra(const QStringList &arguments, const QByteArray &input = {}) const;
    Result nivraOnDefaultStore(const QStringList &arguments, const QByteArray &input = {}) const;
    // Runs the commands at the same time, each in a process of its own, on the test's store.
    std::vector<Result> nivraAtOnce(const std::vector<QStringList> &commands) const;
    // Runs a command that must succeed; its stdout.
    QString ok(const QStringList &arguments, const QByteArray &input = {}) const;
    // The same on another store than the test's own (a file in the test's folder).
    Result nivraOn(const QString &storeFile, const QStringList &arguments) const;
    QString okOn(const QString &storeFile, const QStringList &arguments) const;
    QJsonDocument json(const QStringList &arguments) const;

    // Starts nivra itself on the wall clock (no faketime process in between, so a
    // kill reaches it); the arguments name the store.
    std::unique_ptr<QProcess> startOnRealClock(const QStringList &arguments) const;

    QString storePath() const { return m_dir.filePath(QStringLiteral("tasks.sqlite")); }
    QString path(const QString &relative) const { return m_dir.filePath(relative); }
    // The full identifier of the task with that title, from the dump.
    QString identifierOf(const QString &title) const;
    // Lines of a text listing with every short id replaced by "ID".
    static QString masked(const QString &listing);

    QString now = QStringLiteral("2026-03-10 10:20:00"); // a Tuesday
    QByteArray timeZone = "UTC";
    // Runs on the wall clock: a stopped clock stalls the timed waits of Qt's
    // network threads, whose teardown then leaves them behind.
    bool onRealClock = false;
    QByteArray locale = "en_US.UTF-8"; // LANG and LC_ALL; LANGUAGE is unset

private:
    std::unique_ptr<QProcess> start(const QStringList &arguments, const QByteArray &input) const;
    std::unique_ptr<QProcess> start(const QStringList &arguments, const QByteArray &input, bool fakeClock) const;
    static Result finish(QProcess &process);
    Result run(const QStringList &arguments, const QByteArray &input) const;

    QTemporaryDir m_dir;
};
