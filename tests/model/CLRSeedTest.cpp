#include "support/StoreFixture.h"

#include "TaskTreeChecks.h"

#include "base/Clock.h"
#include "base/Resources.h"
#include "model/CLRIndentedText.h"

#include <QFile>

#include <optional>

namespace {

std::vector<CLRIndentedText::Row> seedRows(const char *name)
{
    QFile file(Resources::path(QLatin1String(name), QStringLiteral("txt")));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return CLRIndentedText::parse(file.readAll());
}

QSet<QString> rootTitles(const std::vector<CLRIndentedText::Row> &rows)
{
    QSet<QString> result;
    for (const CLRIndentedText::Row &row : rows) {
        if (row.parent < 0)
            result << row.title;
    }
    return result;
}

QSet<QString> titleSet(const QList<CLRTask *> &tasks)
{
    QSet<QString> result;
    for (const CLRTask *task : tasks)
        result << task->title();
    return result;
}

} // namespace

// Now is Tuesday 2026-03-10 10:20 UTC.
class CLRSeedTest : public StoreFixture
{
protected:
    void TearDown() override
    {
        StoreFixture::TearDown();
        firstLaunchOptions.reset();
    }
    // Settings that have never seen the user enter the app.
    void launchForTheFirstTime()
    {
        firstLaunchOptions.emplace(env.path(QStringLiteral("config/first/nivra.conf")));
        CLROptionsController::setSharedController(&*firstLaunchOptions);
        openStore();
        runQueued();
    }

    std::optional<CLROptionsController> firstLaunchOptions;
};

TEST_F(CLRSeedTest, TheFirstLaunchImportsTheThreeTutorialsWithTheirDates)
{
    const auto organize = seedRows("initOrganize");
    const auto doRows = seedRows("initDo");
    const auto done = seedRows("initDone");
    ASSERT_FALSE(organize.empty() || doRows.empty() || done.empty());

    launchForTheFirstTime();

    EXPECT_EQ(CLRTask::allTasksCount(context()),
              static_cast<int>(organize.size() + doRows.size() + done.size()));
    const QList<CLRTask *> doTasks = CLRTask::doTasks(context()).toList();
    EXPECT_EQ(titleSet(doTasks), rootTitles(doRows));
    for (const CLRTask *task : doTasks)
        EXPECT_EQ(task->laterDate(), Clock::now().addSecs(15 * 60)) << task->title().toStdString();
    int completed = 0;
    for (const CLRTask *task : CLRTask::allTasks(context())) {
        if (task->isDone()) {
            ++completed;
            EXPECT_EQ(task->completedDate(), QDateTime(QDate(2026, 3, 9), QTime(10, 20), Qt::UTC));
            EXPECT_TRUE(rootTitles(done).contains(task->title())) << task->title().toStdString();
        }
    }
    EXPECT_EQ(completed, static_cast<int>(rootTitles(done).size()));
    EXPECT_TRUE(titleSet(CLRTask::allRootTasks(context())).contains(rootTitles(organize)));
    // A line break at the end of a tutorial file would make an untitled task.
    EXPECT_FALSE(titleSet(CLRTask::allTasks(context())).contains(QString()));
    expectCountsMatchListedChildren(context());
    // Every tutorial task, subtasks too, has the same identity on every device:
    // a second device that syncs unites its tutorial with the first one's.
    for (const CLRTask *task : CLRTask::allTasks(context())) {
        const QString expected = task->parent() ? task->parent()->uniqueIdentifier() + "-" : "NIVRA-TUTORIAL-";
        EXPECT_TRUE(task->uniqueIdentifier().startsWith(expected)) << task->uniqueIdentifier().toStdString();
    }
    EXPECT_TRUE(CLRTask::taskWithValue(CLRTaskKey::UniqueIdentifier, "NIVRA-TUTORIAL-ORGANIZE-1", context()));

    // Saved, and the next launch finds a store that is no longer empty.
    openStore();
    runQueued();
    EXPECT_EQ(CLRTask::allTasksCount(context()),
              static_cast<int>(organize.size() + doRows.size() + done.size()));
}

TEST_F(CLRSeedTest, NothingIsSeededAfterTheFirstLaunchOrIntoAStoreWithTasks)
{
    // The fixture's settings remember that the user entered the app.
    openStore();
    runQueued();
    EXPECT_EQ(CLRTask::allTasksCount(context()), 0);

    newTask("mine");
    context()->save();
    launchForTheFirstTime();
    EXPECT_EQ(titles(CLRTask::allTasks(context())), QStringList{"mine"});
}
