// A task list on the server as the reminders list: its open items become Do
// tasks and leave the list once stored; an item changed meanwhile stays, and
// is not made a second time.
#include "support/StoreFixture.h"
#include "support/VTodoText.h"

#include "sync/CLRCloudReminders.h"
#include "sync/CLRVdirFileSystem.h"

#include <QDir>
#include <QFile>

namespace {

// Another device edits one item right after this one read it.
class EditedWhileRead : public CLRVdirFileSystem
{
public:
    EditedWhileRead(const QString &folder, QString edited)
        : CLRVdirFileSystem(folder), m_folder(folder), m_edited(std::move(edited))
    {
    }

    std::vector<CLRCloudItem> fetch(const QStringList &names) override
    {
        std::vector<CLRCloudItem> items = CLRVdirFileSystem::fetch(names);
        QFile file(QDir(m_folder).filePath(m_edited));
        if (file.open(QIODevice::Append))
            file.write("\r\n");
        return items;
    }

private:
    QString m_folder;
    QString m_edited;
};

class CloudRemindersTest : public StoreFixture
{
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        list = env.path(QStringLiteral("list"));
        QDir().mkpath(list);
        put("a.ics", vtodoText("a", "Buy milk", "DUE;VALUE=DATE:20261220\r\n"));
        put("b.ics", vtodoText("b", "Call Anna"));
        put("done.ics", vtodoText("done", "Filed taxes", "STATUS:COMPLETED\r\n"));
    }
    void put(const QString &name, const QByteArray &text)
    {
        QFile file(QDir(list).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QStringList items() const { return QDir(list).entryList(QDir::Files, QDir::Name); }
    QStringList doTitles() const
    {
        QStringList all = titles(CLRTask::doTasks(context()).toList());
        all.sort();
        return all;
    }

    QString list;
};

TEST_F(CloudRemindersTest, OpenItemsBecomeDoTasksAndLeaveTheListCompletedOnesStay)
{
    CLRVdirFileSystem fileSystem(list);
    EXPECT_EQ(CLRCloudReminders::take(fileSystem, context()), 2);
    EXPECT_EQ(doTitles(), QStringList({"Buy milk", "Call Anna"}));
    EXPECT_EQ(items(), QStringList({"done.ics"}));

    EXPECT_EQ(CLRCloudReminders::take(fileSystem, context()), 0);
    EXPECT_EQ(doTitles().size(), 2);
}

TEST_F(CloudRemindersTest, AnItemChangedMeanwhileStaysAndIsNotTakenTwice)
{
    EditedWhileRead edited(list, QStringLiteral("b.ics"));
    EXPECT_EQ(CLRCloudReminders::take(edited, context()), 2);
    EXPECT_EQ(items(), QStringList({"b.ics", "done.ics"}));

    // The next run knows its task by the item's UID: it only removes it.
    CLRVdirFileSystem fileSystem(list);
    EXPECT_EQ(CLRCloudReminders::take(fileSystem, context()), 0);
    EXPECT_EQ(doTitles(), QStringList({"Buy milk", "Call Anna"}));
    EXPECT_EQ(items(), QStringList({"done.ics"}));
}

} // namespace
