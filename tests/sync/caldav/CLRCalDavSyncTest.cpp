// Devices syncing through a real CalDAV server: subtasks, moves and order
// survive other clients, a write that loses a race is merged again, and
// everything converges.
#include "CalDavFixture.h"

#include "support/SyncDevices.h"

#include <QRandomGenerator>

namespace {

// A back end that lets another device write just before this one's first
// write: the write then finds the item changed (412).
class RacingCloud : public CLRCloudFileSystem
{
public:
    // Forwards every call to the wrapped back end; the only addition is that rival runs once,
    // right before the first put.
    RacingCloud(std::unique_ptr<CLRCloudFileSystem> cloud, std::function<void()> rival)
        : m_cloud(std::move(cloud)), m_rival(std::move(rival))
    {
    }
    QString description() const override { return m_cloud->description(); }
    void prepare(bool mayCreate) override { m_cloud->prepare(mayCreate); }
    CLRCloudListing list(const QString &token) override { return m_cloud->list(token); }
    std::vector<CLRCloudItem> fetch(const QStringList &names) override { return m_cloud->fetch(names); }
    QByteArray put(const QString &name, const QByteArray &data, const QByteArray &ifMatch) override
    {
        if (m_rival)
            std::exchange(m_rival, nullptr)();
        return m_cloud->put(name, data, ifMatch);
    }
    void remove(const QString &name, const QByteArray &ifMatch) override { m_cloud->remove(name, ifMatch); }
    void removeAll() override { m_cloud->removeAll(); }

private:
    std::unique_ptr<CLRCloudFileSystem> m_cloud;
    std::function<void()> m_rival;
};

// Devices sync through a Radicale server started for each test; cloud() gives each device a CalDAV
// back end, wrapped in RacingCloud while rival is set.
class CalDavSyncTest : public SyncDevices
{
protected:
    void SetUp() override
    {
        SyncDevices::SetUp();
        // start returns error text, where an empty string means the server is running.
        const QString error = server.start();
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    }
    std::unique_ptr<CLRCloudFileSystem> cloud() override
    {
        auto calDav = std::make_unique<CLRCalDavFileSystem>(
            CLRCalDavAccount{server.url(), server.user(), server.password(), {}});
        if (!rival)
            return calDav;
        // The rival goes only to the next back end created, and rival is emptied, so every later
        // back end is plain CalDAV.
        return std::make_unique<RacingCloud>(std::move(calDav), std::exchange(rival, nullptr));
    }
    QUrl collection()
    {
        CLRCalDavFileSystem calDav(CLRCalDavAccount{server.url(), server.user(), server.password(), {}});
        // prepare(false) finds the existing list without making one, so a device must have synced
        // before otherClient is used.
        calDav.prepare(false);
        return calDav.collection();
    }
    QString otherClient(const char *script) { return otherCalDavClient(server, collection(), script); }

    RadicaleServer server;
    std::function<void()> rival;
};

TEST_F(CalDavSyncTest, SubtasksMovesAndOrderSurviveAnotherClient)
{
    CLRTask *parent = add(1, "Parent");
    CLRTask *other = add(1, "Other");
    const QString child = add(1, "Child", parent)->uniqueIdentifier();
    const QString parentUid = parent->uniqueIdentifier();
    const QString otherUid = other->uniqueIdentifier();
    sync(1);

    // Another client renames the child and saves every item back as it read them.
    otherClient(R"(
for todo in calendar.todos(include_completed=True):
    vtodo = todo.vobject_instance.vtodo
    if vtodo.summary.value == "Child":
        vtodo.summary.value = "Child, renamed on the phone"
    todo.save()
)");
    sync(1);
    sync(2);
    EXPECT_EQ(find(1, child)->title(), "Child, renamed on the phone");
    EXPECT_EQ(find(2, child)->parent()->uniqueIdentifier(), parentUid);
    // Device 2 receives the renamed child under its parent, and the roots in their original order.
    EXPECT_EQ(titles(2), "Parent, Other");

    // A move under another parent reaches the other client as the new RELATED-TO.
    edit(2, child, [&](CLRTask *task) { task->setParent(find(2, otherUid)); });
    sync(2);
    const QString related = otherClient(R"(
for todo in calendar.todos(include_completed=True):
    vtodo = todo.vobject_instance.vtodo
    if hasattr(vtodo, "related_to"):
        print(vtodo.summary.value, vtodo.related_to.value)
)");
    // The other client's output is the child's title followed by its RELATED-TO, which must be the
    // new parent's UID.
    EXPECT_EQ(related, "Child, renamed on the phone " + otherUid);
    sync(1);
    EXPECT_EQ(find(1, child)->parent()->uniqueIdentifier(), otherUid);
    EXPECT_EQ(dumpOf(1), dumpOf(2));
}

TEST_F(CalDavSyncTest, ATaskOfAnotherClientAppearsAfterOneStepUnderItsParent)
{
    const QString parent = add(1, "Plan the trip")->uniqueIdentifier();
    sync(1);
    // %1 is filled with the parent's UID; the doubled backslashes reach Python as \r\n escapes
    // inside its string.
    const QByteArray script = QStringLiteral(
        "calendar.save_todo('BEGIN:VCALENDAR\\r\\nVERSION:2.0\\r\\nPRODID:-//phone//EN\\r\\nBEGIN:VTODO\\r\\n"
        "UID:tickets@phone\\r\\nDTSTAMP:20260310T090000Z\\r\\nSUMMARY:Book the tickets\\r\\n"
        "RELATED-TO:%1\\r\\nDUE:20260312T090000Z\\r\\nEND:VTODO\\r\\nEND:VCALENDAR\\r\\n')\n").arg(parent).toUtf8();
    otherClient(script.constData());
    // One step is enough both to receive the task and to place it under its parent.
    EXPECT_EQ(sync(1).received, 1);
    CLRTask *tickets = find(1, "tickets@phone");
    ASSERT_TRUE(tickets);
    EXPECT_EQ(tickets->title(), "Book the tickets");
    EXPECT_EQ(tickets->parent()->uniqueIdentifier(), parent);
    // The DUE written by the other client becomes the task's later date.
    EXPECT_EQ(tickets->laterDate(), QDateTime(QDate(2026, 3, 12), QTime(9, 0), Qt::UTC));
}

TEST_F(CalDavSyncTest, AWriteThatLosesARaceIsMergedAgainAndLosesNothing)
{
    const QString uid = add(1, "Shared")->uniqueIdentifier();
    sync(1);
    sync(2);
    edit(1, uid, [](CLRTask *task) { task->setTitle("Renamed on one"); });
    edit(2, uid, [&](CLRTask *task) { task->setLaterDate(env.clock().currentDateTime().addDays(1)); });
    // Device 2 writes its change between device 1's listing and its write.
    rival = [this] {
        std::function<void()> none;
        std::swap(rival, none);
        sync(2);
    };
    // Device 1 lists first; its first write then triggers device 2's sync, so the write meets a
    // changed item (412) and has to be merged again.
    sync(1);
    // Device 2 then receives the merged result, which keeps both the rename and the later date.
    sync(2);
    for (int number : {1, 2}) {
        EXPECT_EQ(find(number, uid)->title(), "Renamed on one");
        EXPECT_FALSE(find(number, uid)->laterDate().isNull());
    }
    EXPECT_EQ(dumpOf(1), dumpOf(2));
}

TEST_F(CalDavSyncTest, ThreeDevicesConvergeThroughTheServer)
{
    // Unlike the folder test, the seed cannot be set from outside; it only appears in the failure
    // trace.
    const quint32 seed = QRandomGenerator::global()->generate();
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    QRandomGenerator random(seed);
    for (int round = 0; round < 3; ++round) {
        for (int number = 1; number <= 3; ++number) {
            const QList<CLRTask *> tasks = CLRTask::allTasks(context(number));
            // Adds when a device has no tasks, or in 1 of 3 steps, at the root or under a random
            // task; otherwise it removes a random task in 1 of 4 steps and renames it in the rest.
            if (tasks.isEmpty() || random.bounded(3) == 0) {
                add(number, QStringLiteral("Task %1.%2").arg(round).arg(number),
                    tasks.isEmpty() ? nullptr : tasks[random.bounded(int(tasks.size()))]);
            } else {
                CLRTask *task = tasks[random.bounded(int(tasks.size()))];
                if (random.bounded(4) == 0)
                    remove(number, task->uniqueIdentifier());
                else
                    edit(number, task->uniqueIdentifier(),
                         [&](CLRTask *t) { t->setTitle(t->title() + QStringLiteral(" +%1").arg(number)); });
            }
            sync(number);
        }
    }
    // Two passes over all three devices after the random phase, so every change reaches every
    // device.
    for (int pass = 0; pass < 2; ++pass)
        for (int number = 1; number <= 3; ++number)
            sync(number);
    EXPECT_EQ(dumpOf(1), dumpOf(2));
    EXPECT_EQ(dumpOf(2), dumpOf(3));
}

} // namespace
