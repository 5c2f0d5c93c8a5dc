/*
 * Checks what one launch of the analytics controller writes to the log. launch() captures log
 * lines through an observer while a controller runs launchWithOptions, and returns them. The
 * observer is removed before the captured list goes out of scope.
 */
#include "analytics/CLRAnalyticsController.h"
#include "base/Log.h"
#include "support/StoreFixture.h"

#include <QCoreApplication>

class CLRAnalyticsControllerTest : public StoreFixture
{
protected:
    QStringList launch()
    {
        QStringList lines;
        setNivraLogObserver([&lines](const QString &line) { lines << line; });
        CLRAnalyticsController analytics(context());
        analytics.launchWithOptions();
        // Two passes let events posted during the first pass also run before the lines are read.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        setNivraLogObserver(nullptr);
        return lines;
    }
};

// One launch event per launch, noted in the log only, then the count of stored tasks.
TEST_F(CLRAnalyticsControllerTest, ALaunchLogsItsEventOnceWithTheTaskCount)
{
    EXPECT_TRUE(launch().contains("TT: 0"));

    newTask("One");
    newTask("Two", newTask("Parent"));
    context()->save();
    const QStringList lines = launch();
    EXPECT_EQ(lines.count("CIPA"), 1);
    EXPECT_EQ(lines.filter("App Start").size(), 1);
    EXPECT_EQ(lines.count("Google Analytics event fired asyncronously from Sample Project"), 1);
    EXPECT_EQ(lines.filter("TT: ").size(), 1);
    // Three tasks were stored: One, Parent, and Two under Parent.
    EXPECT_TRUE(lines.contains("TT: 3"));
}
