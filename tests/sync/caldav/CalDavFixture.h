#pragma once

#include "support/OtherCalDavClient.h"
#include "support/TestEnvironment.h"

#include "ical/CLRVTodoWriter.h"
#include "sync/caldav/CLRCalDavFileSystem.h"

#include <gtest/gtest.h>

#include <functional>

// A test with a pinned environment and a Radicale server of its own.
class CalDavFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString error = server.start();
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    }

    CLRCalDavAccount account(const QUrl &collection = {}) const
    {
        return {server.url(), server.user(), server.password(), collection};
    }
    // A prepared file system on Nivra's own list.
    std::unique_ptr<CLRCalDavFileSystem> prepared(int timeoutMs = 30000) const
    {
        auto fileSystem = std::make_unique<CLRCalDavFileSystem>(account(), timeoutMs);
        fileSystem->prepare(true);
        return fileSystem;
    }
    // A task item as Nivra writes it.
    static QByteArray item(const QString &uid, const QString &title, const QDateTime &due = {})
    {
        CLRVTodo todo;
        todo.value(CLRTaskKey::UniqueIdentifier) = uid;
        todo.value(CLRTaskKey::Title) = title;
        if (due.isValid())
            todo.value(CLRTaskKey::LaterDate) = due;
        return CLRVTodoWriter::write(todo);
    }
    // The kind of the error `call` throws; fails the test when it throws none.
    static CLRCloudError::Kind errorOf(const std::function<void()> &call)
    {
        try {
            call();
        } catch (const CLRCloudError &error) {
            return error.kind();
        }
        ADD_FAILURE() << "no error";
        return CLRCloudError::Kind::Refused;
    }

protected:
    TestEnvironment env;
    RadicaleServer server;
};
