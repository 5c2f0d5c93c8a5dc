// An item from another client whose title holds line breaks becomes one task
// with its title on one line, whichever way it comes in; and sync never writes
// the item back merely because the title was cleaned, as its base copy reads
// through the same rule.
#include "support/RadicaleServer.h"
#include "support/StoreFixture.h"

#include "ical/CLRRemindersImport.h"
#include "sync/CLRCloudReminders.h"
#include "sync/CLRSyncEngine.h"
#include "sync/CLRVdirFileSystem.h"
#include "sync/caldav/CLRCalDavFileSystem.h"

namespace {

// As an older Nivra wrote it, with every field it keeps, so that nothing but
// the title's line breaks could make sync write it back.
const QByteArray item = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Nivra//Nivra 0.1.0//EN\r\n"
                        "BEGIN:VTODO\r\nUID:bob@laptop\r\nDTSTAMP:20260310T090000Z\r\n"
                        "CREATED:20260310T090000Z\r\nSUMMARY:Call Bob\\n  about the invoice\\n\r\n"
                        "STATUS:NEEDS-ACTION\r\nX-NIVRA-POSITION:0\r\nX-APPLE-SORT-ORDER:0\r\n"
                        "END:VTODO\r\nEND:VCALENDAR\r\n";

enum class Way { RemindersFolder, RemindersList, Sync };

struct Entry
{
    const char *what;
    Way way;
    bool onServer; // the item is on a CalDAV server, else in a folder
};

std::ostream &operator<<(std::ostream &out, const Entry &entry)
{
    return out << entry.what;
}

class OneLineTitleTest : public StoreFixture, public ::testing::WithParamInterface<Entry>
{
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        if (GetParam().onServer) {
            const QString error = server.start();
            ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        }
    }

    std::unique_ptr<CLRCloudFileSystem> cloud()
    {
        if (!GetParam().onServer)
            return std::make_unique<CLRVdirFileSystem>(folder());
        return std::make_unique<CLRCalDavFileSystem>(
            CLRCalDavAccount{server.url(), server.user(), server.password(), {}});
    }
    QString folder() const { return env.path(QStringLiteral("list")); }

    // Every item of the collection as it stands: its version and its text.
    std::vector<CLRCloudItem> items(CLRCloudFileSystem &cloud)
    {
        return cloud.fetch(cloud.list(QString()).changed.keys());
    }

    RadicaleServer server;
};

TEST_P(OneLineTitleTest, AnItemWithALineBreakInItsTitleBecomesOneTaskOnOneLine)
{
    std::unique_ptr<CLRCloudFileSystem> collection = cloud();
    collection->prepare(true);
    collection->put(QStringLiteral("bob.ics"), item, {});
    const std::vector<CLRCloudItem> before = items(*collection);
    ASSERT_EQ(before.size(), 1u);

    switch (GetParam().way) {
    case Way::RemindersFolder:
        CLRRemindersImport::takeReminders(context(), CLRRemindersImport::readFolder(folder()),
                                          [](const QStringList &, int) {});
        context()->drain();
        break;
    case Way::RemindersList:
        EXPECT_EQ(CLRCloudReminders::take(*collection, context()), 1);
        break;
    case Way::Sync:
        for (int step = 0; step < 2; ++step) {
            const CLRSyncEngine::Summary summary = CLRSyncEngine(*controller, *collection).step();
            EXPECT_EQ(summary.sent, 0) << "step " << step;
        }
        const std::vector<CLRCloudItem> after = items(*collection);
        ASSERT_EQ(after.size(), 1u);
        EXPECT_EQ(after[0].etag, before[0].etag);
        EXPECT_EQ(after[0].data, before[0].data) << after[0].data.toStdString();
        break;
    }
    EXPECT_EQ(context()->valuesForFetchRequest({}, CLRTaskKey::Title),
              QVariantList{QStringLiteral("Call Bob about the invoice")});
}

const Entry entries[] = {
    {"reminders folder", Way::RemindersFolder, false},
    {"reminders list", Way::RemindersList, false},
    {"sync folder", Way::Sync, false},
    {"sync CalDAV", Way::Sync, true},
};

INSTANTIATE_TEST_SUITE_P(Entries, OneLineTitleTest, ::testing::ValuesIn(entries),
                         [](const ::testing::TestParamInfo<Entry> &info) {
                             std::string name = info.param.what;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

} // namespace
