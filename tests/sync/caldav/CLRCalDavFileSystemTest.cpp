// The CalDAV back end against a real server: discovery, listing by sync
// token, writes that never overwrite another device's, and the errors the
// sync controller acts on.
#include "CalDavFixture.h"
#include "ScriptedHttpServer.h"

#include "ical/CLRVTodoReader.h"

#include "ical/CLRVdirFolder.h"
#include <QThread>

using Kind = CLRCloudError::Kind;

namespace {

// An empty subclass that only gives these tests their own name; the server, account() and
// prepared() all come from CalDavFixture.
class CalDavFileSystemTest : public CalDavFixture
{
};

TEST_F(CalDavFileSystemTest, PrepareMakesNivrasTaskListOnceAndFindsItAgain)
{
    CLRCalDavFileSystem first(account());
    // A fresh account has no task lists, and prepare(false) then throws CollectionGone instead of
    // creating one.
    EXPECT_TRUE(first.taskCollections().empty());
    // Once synced, a list that is not there is gone, not made again empty.
    EXPECT_EQ(errorOf([&] { first.prepare(false); }), Kind::CollectionGone);
    first.prepare(true);
    ASSERT_FALSE(first.collection().isEmpty());

    // A second instance of the file system finds the list made by the first through discovery, so
    // prepare(true) does not create a second one.
    CLRCalDavFileSystem second(account());
    const auto collections = second.taskCollections();
    ASSERT_EQ(collections.size(), 1u);
    EXPECT_EQ(collections.front().displayName, QStringLiteral("Nivra"));
    EXPECT_EQ(collections.front().url, first.collection());
    second.prepare(true);
    EXPECT_EQ(second.collection(), first.collection());

    // The list's own address is a task list: it is used as it is.
    CLRCalDavAccount direct = account();
    // Using the collection's own URL as the server makes prepare take that list directly.
    direct.server = first.collection();
    CLRCalDavFileSystem third(direct);
    third.prepare(true);
    EXPECT_EQ(third.collection(), first.collection());
    EXPECT_FALSE(third.description().contains(server.password()));
}

TEST_F(CalDavFileSystemTest, ItemsRoundTripAndListIncrementally)
{
    const auto fileSystem = prepared();
    // a1's file name comes from fileNameFor and its UID; b2's is a literal, so both kinds of name
    // must work.
    const QString name = CLRVdirFolder::fileNameFor(QStringLiteral("a1@laptop"));
    const QByteArray etag =
        fileSystem->put(name, item(QStringLiteral("a1@laptop"), QStringLiteral("Call Bob")), {});
    fileSystem->put(QStringLiteral("b2@laptop.ics"),
                    item(QStringLiteral("b2@laptop"), QStringLiteral("Buy milk")), {});

    // An empty token asks for a full listing, which is marked complete and returns a token for the
    // next, incremental listing.
    const CLRCloudListing all = fileSystem->list({});
    EXPECT_TRUE(all.complete);
    EXPECT_EQ(all.changed.size(), 2);
    EXPECT_EQ(all.changed.value(name), etag);
    ASSERT_FALSE(all.token.isEmpty());

    // Names that do not exist are left out of the result, so two names give one item.
    const auto items = fileSystem->fetch({name, QStringLiteral("gone.ics")});
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items.front().name, name);
    EXPECT_EQ(items.front().etag, etag);
    EXPECT_EQ(CLRVTodoReader::read(items.front().data).front().title(), QStringLiteral("Call Bob"));

    const QByteArray newer =
        fileSystem->put(name, item(QStringLiteral("a1@laptop"), QStringLiteral("Call Bob back")), etag);
    fileSystem->remove(QStringLiteral("b2@laptop.ics"), all.changed.value(QStringLiteral("b2@laptop.ics")));
    // Removing an item that is already gone, with no ETag given, does not throw.
    fileSystem->remove(QStringLiteral("b2@laptop.ics"), {}); // already gone

    // Listing from the earlier token is incremental: it is not complete and holds only the updated
    // a1, with its new ETag, and b2 among the removed.
    const CLRCloudListing since = fileSystem->list(all.token);
    EXPECT_FALSE(since.complete);
    EXPECT_EQ(since.changed.keys(), QStringList{name});
    EXPECT_EQ(since.changed.value(name), newer);
    EXPECT_EQ(since.removed, QStringList{QStringLiteral("b2@laptop.ics")});
    // Listing from the newest token finds nothing changed.
    EXPECT_TRUE(fileSystem->list(since.token).changed.isEmpty());

    fileSystem->removeAll();
    EXPECT_TRUE(fileSystem->list({}).changed.isEmpty());
}

TEST_F(CalDavFileSystemTest, AWriteNeverOverwritesAnotherDevices)
{
    const auto fileSystem = prepared();
    const QString name = QStringLiteral("c3@laptop.ics");
    const QByteArray first =
        fileSystem->put(name, item(QStringLiteral("c3@laptop"), QStringLiteral("One")), {});
    // This write makes the ETag in first stale.
    fileSystem->put(name, item(QStringLiteral("c3@laptop"), QStringLiteral("Two")), first);

    // A write with the stale ETag, a new-item write (empty ifMatch) over an existing name, and a
    // remove with the stale ETag are all refused as PreconditionFailed, and the item keeps "Two".
    EXPECT_EQ(errorOf([&] {
                  fileSystem->put(name, item(QStringLiteral("c3@laptop"), QStringLiteral("Three")), first);
              }),
              Kind::PreconditionFailed);
    EXPECT_EQ(
        errorOf([&] { fileSystem->put(name, item(QStringLiteral("c3@laptop"), QStringLiteral("New")), {}); }),
        Kind::PreconditionFailed);
    EXPECT_EQ(errorOf([&] { fileSystem->remove(name, first); }), Kind::PreconditionFailed);
    EXPECT_EQ(CLRVTodoReader::read(fileSystem->fetch({name}).front().data).front().title(),
              QStringLiteral("Two"));
}

TEST_F(CalDavFileSystemTest, TheErrorsTellWhatToDo)
{
    const auto fileSystem = prepared();
    // A token the server never issued is reported as TokenRejected.
    EXPECT_EQ(errorOf([&] { fileSystem->list(QStringLiteral("http://radicale.org/ns/sync/0000")); }),
              Kind::TokenRejected);

    CLRCalDavAccount wrong = account();
    wrong.password = QStringLiteral("wrong horse");
    CLRCalDavFileSystem refused(wrong);
    try {
        refused.prepare(true);
        ADD_FAILURE() << "a wrong password was taken";
    } catch (const CLRCloudError &error) {
        EXPECT_EQ(error.kind(), Kind::CredentialsRefused);
        // The error for a wrong password must not repeat the password.
        EXPECT_FALSE(error.message().contains(QStringLiteral("horse")));
    }

    // Another user's list: the server refuses this user.
    CLRCalDavFileSystem others(account(server.url().resolved(QUrl(QStringLiteral("bob/tasks/")))));
    // prepare succeeds with the other user's list URL, and the refusal only appears when the list
    // is read.
    others.prepare(true);
    EXPECT_EQ(errorOf([&] { others.list({}); }), Kind::CredentialsRefused);

    CLRCalDavAccount gone = account(server.url().resolved(QUrl(QStringLiteral("ada/deleted/"))));
    CLRCalDavFileSystem missing(gone);
    missing.prepare(true);
    // A collection URL that no longer exists shows up on list as CollectionGone.
    EXPECT_EQ(errorOf([&] { missing.list({}); }), Kind::CollectionGone);

    // Plain http only to this machine: Basic auth would send the password in the clear.
    CLRCalDavAccount remote = account();
    remote.server = QUrl(QStringLiteral("http://tasks.example.org/"));
    // The check happens before any request, so an http address other than this machine is refused.
    EXPECT_EQ(errorOf([&] { CLRCalDavFileSystem(remote).prepare(true); }), Kind::Refused);

    server.stop();
    // With the server stopped, the error is Transient.
    EXPECT_EQ(errorOf([&] { fileSystem->list({}); }), Kind::Transient);
}

// The app syncs from a worker thread, `nivra sync` from its main thread.
TEST_F(CalDavFileSystemTest, CallsWorkFromAWorkerThreadToo)
{
    const auto fileSystem = prepared();
    fileSystem->put(QStringLiteral("f6@laptop.ics"),
                    item(QStringLiteral("f6@laptop"), QStringLiteral("Main")), {});
    CLRCloudListing listed;
    // The worker uses the same file system object as the main thread; listed is captured by
    // reference and read only after wait().
    std::unique_ptr<QThread> worker(QThread::create([&] {
        fileSystem->put(QStringLiteral("g7@laptop.ics"),
                        item(QStringLiteral("g7@laptop"), QStringLiteral("Worker")), {});
        listed = fileSystem->list({});
    }));
    worker->start();
    worker->wait();
    EXPECT_EQ(listed.changed.size(), 2);
    EXPECT_EQ(fileSystem->list({}).changed.size(), 2);
}

// A redirect to another origin is not followed: the password stays with the
// server the user named.
TEST(CalDavScriptedServerTest, CredentialsNeverFollowARedirectToAnotherOrigin)
{
    TestEnvironment env;
    // elsewhere answers 404 to everything; named answers every request with a 301 to elsewhere's
    // dav/ path, that is, to another origin.
    ScriptedHttpServer elsewhere(
        [](const QByteArray &) { return ScriptedHttpServer::answer("404 Not Found"); });
    ScriptedHttpServer named([&](const QByteArray &) {
        return ScriptedHttpServer::answer("301 Moved Permanently", {},
                                          "Location: " + elsewhere.url().toEncoded() + "dav/\r\n");
    });

    // The empty fourth field leaves the collection to be found by discovery.
    const CLRCalDavAccount account{named.url(), QStringLiteral("ada"), QStringLiteral("s3cret"), {}};
    try {
        CLRCalDavFileSystem(account, 2000).prepare(true);
        ADD_FAILURE() << "the redirect was followed";
    } catch (const CLRCloudError &error) {
        EXPECT_EQ(error.kind(), Kind::Refused);
        // The error names the redirect target, so the user can see where the server pointed.
        EXPECT_TRUE(error.message().contains(elsewhere.url().toDisplayString() + QStringLiteral("dav/")))
            << error.message().toStdString();
    }
    // None of the requests that reached elsewhere, if any, carried an Authorization header.
    EXPECT_FALSE(elsewhere.requests.join().contains("Authorization"))
        << elsewhere.requests.join().toStdString();
}

TEST(CalDavScriptedServerTest, AServerThatNeverAnswersTimesOut)
{
    TestEnvironment env;
    // An empty answer means the server never replies, so the request only ends through the time
    // limit given as the second constructor argument.
    ScriptedHttpServer silent([](const QByteArray &) { return QByteArray(); });
    const CLRCalDavAccount account{silent.url(), QStringLiteral("ada"), QStringLiteral("s3cret"), {}};
    try {
        CLRCalDavFileSystem(account, 200).prepare(true);
        ADD_FAILURE() << "no timeout";
    } catch (const CLRCloudError &error) {
        EXPECT_EQ(error.kind(), Kind::Transient);
        EXPECT_TRUE(error.message().contains(QStringLiteral("in time"))) << error.message().toStdString();
    }
}

// A server without sync-collection is listed by its members' ETags, every
// time in full, and only the .ics items count.
TEST(CalDavScriptedServerTest, AServerWithoutSyncCollectionIsListedByEtag)
{
    TestEnvironment env;
    ScriptedHttpServer server([](const QByteArray &request) {
        // REPORT, which carries sync-collection, is answered 501; every other request gets a
        // multistatus holding the collection itself, one .ics item with a %20 in its href, and a
        // notes.txt.
        if (request.startsWith("REPORT"))
            return ScriptedHttpServer::answer("501 Not Implemented");
        return ScriptedHttpServer::answer("207 Multi-Status", R"(<?xml version="1.0"?>
<multistatus xmlns="DAV:"><response><href>/cal/tasks/</href><propstat><prop><getetag>"c"</getetag>
<resourcetype><collection/></resourcetype></prop><status>HTTP/1.1 200 OK</status></propstat></response>
<response><href>/cal/tasks/buy%20milk.ics</href><propstat><prop><getetag>"1"</getetag><resourcetype/></prop>
<status>HTTP/1.1 200 OK</status></propstat></response>
<response><href>/cal/tasks/notes.txt</href><propstat><prop><getetag>"2"</getetag></prop>
<status>HTTP/1.1 200 OK</status></propstat></response></multistatus>)");
    });
    CLRCalDavFileSystem fileSystem({server.url(), QStringLiteral("ada"), QStringLiteral("s3cret"),
                                    server.url().resolved(QUrl(QStringLiteral("cal/tasks/")))});
    fileSystem.prepare(true);

    const CLRCloudListing first = fileSystem.list({});
    EXPECT_TRUE(first.complete);
    // The collection and the .txt file are left out, and the href's %20 is decoded into a space in
    // the name.
    EXPECT_EQ(first.changed.keys(), QStringList{QStringLiteral("buy milk.ics")});
    // The ETag is kept with its quotes, exactly as the server sent it.
    EXPECT_EQ(first.changed.value(QStringLiteral("buy milk.ics")), QByteArray("\"1\""));

    server.requests.clear();
    // Even with a token, the next listing is complete, made by a single PROPFIND and no new
    // REPORT.
    const CLRCloudListing next = fileSystem.list(first.token);
    EXPECT_TRUE(next.complete);
    EXPECT_EQ(next.changed, first.changed);
    ASSERT_EQ(server.requests.size(), 1);
    EXPECT_TRUE(server.requests.front().startsWith("PROPFIND"));
}

} // namespace
