#include "support/StoreFixture.h"

#include <QRegularExpression>

class CLRTaskTest : public StoreFixture
{
};

TEST_F(CLRTaskTest, NewTaskHasIdentityCreationDateAndIsANewOrganizeTask)
{
    CLRTask *task = context()->insertNewTask();
    EXPECT_EQ(task->createdDate(), env.clock().currentDateTime());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"))
                    .match(task->uniqueIdentifier())
                    .hasMatch());
    EXPECT_TRUE(task->isOrganize());
    EXPECT_TRUE(task->isNew());
    EXPECT_TRUE(task->laterDate().isNull());
    EXPECT_EQ(task->parent(), nullptr);
    EXPECT_NE(context()->insertNewTask()->uniqueIdentifier(), task->uniqueIdentifier());
}

TEST_F(CLRTaskTest, ListMembershipFollowsTheThreeDates)
{
    const QDateTime d = env.clock().currentDateTime();
    struct Case
    {
        bool later, completed, deleted, organize, isDo, done;
    };
    const Case cases[] = {
        {false, false, false, true, false, false}, {true, false, false, false, true, false},
        {false, true, false, false, false, true},  {true, true, false, false, false, false},
        {false, false, true, false, false, false}, {true, false, true, false, false, false},
    };
    for (const Case &c : cases) {
        CLRTask *task = newTask(QStringLiteral("t"));
        task->setLaterDate(c.later ? d : QDateTime());
        task->setCompletedDate(c.completed ? d : QDateTime());
        task->setDeletedDate(c.deleted ? d : QDateTime());
        EXPECT_EQ(task->isOrganize(), c.organize) << c.later << c.completed << c.deleted;
        EXPECT_EQ(task->isDo(), c.isDo) << c.later << c.completed << c.deleted;
        EXPECT_EQ(task->isDone(), c.done) << c.later << c.completed << c.deleted;
    }
}

TEST_F(CLRTaskTest, ImportanceIsALeadingExclamationMark)
{
    const std::pair<const char *, bool> cases[] = {{"!Pay rent", true}, {"!", true}, {"Pay rent!", false},
                                                   {"", false},         {" !x", false}};
    for (const auto &[title, important] : cases)
        EXPECT_EQ(newTask(QString::fromUtf8(title))->isImportant(), important) << title;
}

TEST_F(CLRTaskTest, FriendlyDateCachesFollowTheirDates)
{
    CLRTask *task = newTask(QStringLiteral("t"));
    EXPECT_TRUE(task->doFriendlyDate().isNull());
    task->setLaterDate(QDateTime(QDate(2026, 3, 12), QTime(9, 0)));
    const QString first = task->doFriendlyDate();
    EXPECT_FALSE(first.isEmpty());
    task->setLaterDate(QDateTime(QDate(2026, 5, 1), QTime(9, 0)));
    EXPECT_NE(task->doFriendlyDate(), first);
    task->setLaterDate(QDateTime());
    EXPECT_TRUE(task->doFriendlyDate().isNull());

    task->setCompletedDate(env.clock().currentDateTime());
    EXPECT_FALSE(task->doneFriendlyDate().isEmpty());
    task->setCompletedDate(QDateTime());
    EXPECT_TRUE(task->doneFriendlyDate().isNull());
}

TEST_F(CLRTaskTest, ObserversHearEachKeyAndTheSectionNameThatDependsOnIt)
{
    CLRTask *task = newTask(QStringLiteral("t"));
    context()->processPendingChanges();
    QList<CLRTaskKey> heard;
    QObject::connect(context(), &CLRManagedObjectContext::taskDidChangeValue,
                     [&](CLRTask *changed, CLRTaskKey key) {
                         EXPECT_EQ(changed, task);
                         heard << key;
                     });
    int batches = 0;
    CLRChangeSet lastBatch;
    QObject::connect(context(), &CLRManagedObjectContext::objectsDidChange, [&](const CLRChangeSet &changes) {
        ++batches;
        lastBatch = changes;
    });
    task->setLaterDate(env.clock().currentDateTime());
    task->setCompletedDate(env.clock().currentDateTime());
    task->setCompletedDate(env.clock().currentDateTime()); // unchanged: nothing to tell
    EXPECT_EQ(heard, (QList<CLRTaskKey>{CLRTaskKey::LaterDate, CLRTaskKey::DoFriendlyDate, CLRTaskKey::CompletedDate,
                                        CLRTaskKey::DoneFriendlyDate}));
    EXPECT_EQ(batches, 0); // delivered at the end of the turn, as one batch
    QCoreApplication::processEvents();
    EXPECT_EQ(batches, 1);
    EXPECT_TRUE(lastBatch.updated.value(task).contains(CLRTaskKey::LaterDate));
}
