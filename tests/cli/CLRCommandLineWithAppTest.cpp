#include "CliRunner.h"

#include "support/StoreCollaborators.h"
#include "support/TestEnvironment.h"

#include "model/CLRCoreDataController.h"
#include "model/CLRManagedObjectContext.h"
#include "model/CLRTask.h"
#include "settings/CLROptionsController.h"

#include <QSignalSpy>

// The desktop app's store controller in this process, the command line in
// another, both on one store file.
class CLRCommandLineWithAppTest : public CliRunner
{
protected:
    void SetUp() override
    {
        CLROptionsController::setSharedController(&options);
        options.userDidEnterTheApp();
        ok({QStringLiteral("add"), QStringLiteral("Existing")});
        app = std::make_unique<CLRCoreDataController>();
        collaborate(*app);
        app->setStoreURL(storePath());
        app->setup();
        ASSERT_TRUE(app->ready());
    }
    void TearDown() override
    {
        app.reset();
        CLROptionsController::setSharedController(nullptr);
    }

    TestEnvironment env;
    CLROptionsController options{env.path(QStringLiteral("config/nivra/nivra.conf"))};
    std::unique_ptr<CLRCoreDataController> app;
};

TEST_F(CLRCommandLineWithAppTest, TheAppShowsWhatTheCommandLineChanged)
{
    CLRManagedObjectContext *context = app->managedObjectContext();
    CLRTask *existing = CLRTask::allRootTasks(context).first();
    int batches = 0;
    QObject::connect(context, &CLRManagedObjectContext::objectsDidChange, [&] { ++batches; });
    QSignalSpy merged(app.get(), &CLRCoreDataController::externalChangesMerged);

    ok({QStringLiteral("complete"), existing->uniqueIdentifier()});
    ok({QStringLiteral("add"), QStringLiteral("From the terminal")});
    ASSERT_TRUE(merged.wait(5000));

    EXPECT_TRUE(existing->isDone());
    EXPECT_GE(batches, 1);
    ASSERT_EQ(CLRTask::allRootTasks(context).size(), 1);
    EXPECT_EQ(CLRTask::allRootTasks(context).first()->title(), QStringLiteral("From the terminal"));
}

TEST_F(CLRCommandLineWithAppTest, TheCommandLineReadsWhileTheAppHoldsUnsavedChanges)
{
    app->managedObjectContext()->insertNewTask()->setTitle(QStringLiteral("Unsaved"));
    EXPECT_EQ(masked(ok({QStringLiteral("list"), QStringLiteral("organize")})),
              QStringLiteral("ID  Existing\n"));
}

// A title that holds a line break or another control (as titles could before
// every entry kept them to one line) goes out as one escaped line of the
// outline, so the export imports back as the same number of tasks.
TEST_F(CLRCommandLineWithAppTest, TheTextExportEscapesWhatATitleStillHoldsAndImportsBackAsOneTask)
{
    CLRManagedObjectContext *context = app->managedObjectContext();
    CLRTask *existing = CLRTask::allRootTasks(context).first();
    existing->setTitle(QStringLiteral("Two\nlines\r\tand \x1b[31mred"));
    CLRTask *child = context->insertNewTask();
    child->setTitle(QStringLiteral("child\u2028too"));
    child->setParent(existing);
    context->drain();
    ASSERT_FALSE(context->hasChanges());

    const QString exported = ok({QStringLiteral("export")});
    EXPECT_EQ(exported, QStringLiteral("Two\\nlines\\r\\tand \\x1B[31mred\n    child\\u2028too\n"));
    EXPECT_EQ(nivraOnDefaultStore({QStringLiteral("--store"), path(QStringLiteral("again.sqlite")),
                                   QStringLiteral("import"), QStringLiteral("-")},
                                  exported.toUtf8())
                  .exitCode,
              0);
    // The escapes are the titles now, shown as they are.
    EXPECT_EQ(
        masked(okOn(QStringLiteral("again.sqlite"), {QStringLiteral("list"), QStringLiteral("organize")})),
        QStringLiteral("ID  Two\\nlines\\r\\tand \\x1B[31mred\n    ID  child\\u2028too\n"));
}
