// Another CalDAV client (python3-caldav, as a phone or a desktop client would
// be) sees Nivra's tasks, and Nivra sees its.
#include "CalDavFixture.h"

#include "ical/CLRVTodoReader.h"

#include <QTimeZone>

namespace {

class CalDavInteropTest : public CalDavFixture
{
protected:
    // Runs a script with the other client against the given collection and returns what it
    // printed.
    QString python(const QUrl &collection, const char *script) const
    {
        return otherCalDavClient(server, collection, script);
    }
};

TEST_F(CalDavInteropTest, AnotherClientSeesNivrasTaskWithItsTitleAndDue)
{
    const auto fileSystem = prepared();
    // A UTC due time and a title with non-ASCII characters and & check both time and text encoding
    // as the other client reads them.
    const QDateTime due(QDate(2026, 3, 12), QTime(9, 0), QTimeZone::utc());
    fileSystem->put(QStringLiteral("d4@laptop.ics"),
                    item(QStringLiteral("d4@laptop"), QStringLiteral("Água & café"), due), {});

    const QString seen = python(fileSystem->collection(), R"(
for todo in calendar.todos(include_completed=True):
    vtodo = todo.vobject_instance.vtodo
    print(vtodo.summary.value, vtodo.due.value.astimezone(datetime.timezone.utc).isoformat())
)");
    // The other client's output, with the due time converted to UTC.
    EXPECT_EQ(seen, QStringLiteral("Água & café 2026-03-12T09:00:00+00:00"));
}

TEST_F(CalDavInteropTest, NivraListsAndFetchesAnotherClientsTask)
{
    const auto fileSystem = prepared();
    // Only its token is kept, as the start point for the incremental listing after the other
    // client writes.
    const CLRCloudListing before = fileSystem->list({});
    python(fileSystem->collection(), R"(
calendar.save_todo("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//phone//EN\r\nBEGIN:VTODO\r\n"
                   "UID:e5 phone\r\nDTSTAMP:20260310T090000Z\r\nSUMMARY:Water the plants\r\n"
                   "DUE;VALUE=DATE:20260314\r\nEND:VTODO\r\nEND:VCALENDAR\r\n")
)");

    // The incremental listing finds just the other client's item, whose file name Nivra did not
    // choose and so takes from the listing.
    const CLRCloudListing since = fileSystem->list(before.token);
    ASSERT_EQ(since.changed.size(), 1);
    const QString name = since.changed.keys().front();
    const auto items = fileSystem->fetch({name});
    ASSERT_EQ(items.size(), 1u);
    const auto todos = CLRVTodoReader::read(items.front().data);
    ASSERT_EQ(todos.size(), 1u);
    // A UID with a space is kept as it is, and the date-only DUE shows up as the later date on 14
    // March.
    EXPECT_EQ(todos.front().uniqueIdentifier(), QStringLiteral("e5 phone"));
    EXPECT_EQ(todos.front().title(), QStringLiteral("Water the plants"));
    EXPECT_EQ(todos.front().laterDate().date(), QDate(2026, 3, 14));
    // Its name is the other client's, and stays usable for writes.
    fileSystem->put(name, items.front().data, items.front().etag);
}

} // namespace
