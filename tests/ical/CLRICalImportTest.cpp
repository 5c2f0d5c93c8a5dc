// Items come into a store by UID; a parent that arrives later takes in the
// children that waited for it.
#include "support/StoreFixture.h"

#include "ical/CLRICalError.h"
#include "ical/CLRICalImport.h"
#include "model/CLRTaskDump.h"

#include <QBuffer>

namespace {

// Builds an item holding only a UID, a title and, when given, the UID of the parent it waits for;
// an empty parent makes it a root item.
CLRVTodo item(const QString &uid, const QString &title, const QString &parent = {})
{
    CLRVTodo todo;
    todo.value(CLRTaskKey::UniqueIdentifier) = uid;
    todo.value(CLRTaskKey::Title) = title;
    todo.parentIdentifier = parent;
    return todo;
}

// A linear scan by exact UID; it returns null when nothing matches, which most callers check with
// ASSERT_TRUE.
CLRTask *stored(CLRManagedObjectContext *context, const QString &uid)
{
    for (CLRTask *task : CLRTask::allTasks(context)) {
        if (task->uniqueIdentifier() == uid)
            return task;
    }
    return nullptr;
}

class ICalImportTest : public StoreFixture
{
};

TEST_F(ICalImportTest, AChildWaitsAtTheRootUntilItsParentArrives)
{
    newTask("Already here");
    runQueued();
    // The parent's UID matches nothing stored, so the child is stored at the root and remembers
    // that UID in PendingParent.
    CLRICalImport::apply({item("child@phone", "Child", "parent@phone")}, context());
    runQueued();
    CLRTask *child = stored(context(), "child@phone");
    ASSERT_TRUE(child);
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(child->value(CLRTaskKey::PendingParent).toString(), "parent@phone");
    EXPECT_EQ(titles(CLRTask::allRootTasks(context())), QStringList({"Already here", "Child"}));

    // Only the parent is created. The waiting child moves under it and its PendingParent is
    // cleared, so Child leaves the root list.
    const CLRICalImport::Result result = CLRICalImport::apply({item("parent@phone", "Parent")}, context());
    runQueued();
    EXPECT_EQ(result.created, 1);
    CLRTask *parent = stored(context(), "parent@phone");
    EXPECT_EQ(child->parent(), parent);
    EXPECT_TRUE(child->value(CLRTaskKey::PendingParent).isNull());
    EXPECT_EQ(parent->subtasksCount(), 1);
    EXPECT_EQ(titles(CLRTask::allRootTasks(context())), QStringList({"Already here", "Parent"}));
}

TEST_F(ICalImportTest, RefusesWhatWouldBreakTheStoreBeforeChangingAnything)
{
    newTask("Mine")->setUniqueIdentifier("MINE@HOST");
    runQueued();
    // In order: two items that are each other's parent, one UID given twice, a UID equal to a
    // stored one apart from case, and a UID with a space.
    const std::vector<std::vector<CLRVTodo>> refused = {
        {item("a", "A", "b"), item("b", "B", "a")},
        {item("a", "A"), item("a", "Again")},
        {item("mine@host", "Differs only in case")},
        {item("with space", "Unusable UID")},
    };
    for (const std::vector<CLRVTodo> &items : refused) {
        EXPECT_THROW(CLRICalImport::apply(items, context()), CLRICalError)
            << items.front().title().toStdString();
        // The count stays at the one existing task after every refusal, so not even the valid item
        // "a" of a refused batch was kept.
        EXPECT_EQ(CLRTask::allTasksCount(context()), 1);
    }
}

} // namespace

TEST_F(ICalImportTest, ATaskWithKeptLinesSurvivesABackupAndRestore)
{
    CLRVTodo todo = item("kept@phone", "Kept");
    todo.value(CLRTaskKey::ICalendarProperties) =
        QStringLiteral("X-PHONE-COLOR:deep blue\r\nX-LONG:") + QString(300, QLatin1Char('x'));
    CLRICalImport::apply({todo}, context());
    runQueued();
    QBuffer backup;
    backup.open(QIODevice::WriteOnly);
    CLRTaskDump::write(context(), backup);

    CLRTask *task = stored(context(), "kept@phone");
    ASSERT_TRUE(task);
    // The kept lines are cleared after the backup, so only the restore can bring them back.
    task->setValue(CLRTaskKey::ICalendarProperties, QVariant());
    runQueued();
    CLRTaskDump::restore(CLRTaskDump::read(backup.data()), context());
    // The expected value is the imported text itself, including the 300-character line.
    EXPECT_EQ(task->value(CLRTaskKey::ICalendarProperties), todo.value(CLRTaskKey::ICalendarProperties));
}
