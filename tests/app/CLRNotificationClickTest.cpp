#include "support/StoreFixture.h"

#include "app/lifecycle/CLRMainWindow.h"
#include "app/lifecycle/CLROSXAppDelegate.h"
#include "model/CLRNotificationScheduling.h"
#include "model/CLRTaskCollaborators.h"
#include "platform/FakeNotificationServer.h"
#include "platform/PrivateSessionBus.h"

#include <QDBusConnectionInterface>
#include <QTest>
#include <QUuid>

namespace {
constexpr int waitMs = 10000;
} // namespace

// The whole application on a session bus of the test's own, with a notification
// server that records what it is sent and clicks as the user would.
class CLRNotificationClickTest : public StoreFixture
{
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        ASSERT_FALSE(bus.address().isEmpty()) << bus.error().toStdString();
        server = std::make_unique<FakeNotificationServer>(bus.connect());
        ASSERT_TRUE(server->registered());
        // Read once, when the process first connects to the session bus: ctest runs
        // each test in a process of its own.
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address().toUtf8());
        const QString marker =
            QStringLiteral("org.nivra.Test.N") + QUuid::createUuid().toString(QUuid::Id128);
        QDBusConnection markerBus = bus.connect();
        markerBus.registerService(marker);
        if (!QDBusConnection::sessionBus().interface()->isServiceRegistered(marker))
            GTEST_SKIP() << "this process was on another session bus already";
        options.setMorningReports(false);
        options.setEveningReports(false);
        CLRCoreDataController::setSharedController(controller.get());
    }
    void TearDown() override
    {
        delegate.reset();
        CLRCoreDataController::setSharedController(nullptr);
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        StoreFixture::TearDown();
    }

    void launch()
    {
        delegate = std::make_unique<CLROSXAppDelegate>();
        delegate->applicationWillFinishLaunching();
        delegate->applicationDidFinishLaunching(true);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(delegate->window()));
    }

    PrivateSessionBus bus;
    std::unique_ptr<FakeNotificationServer> server;
    std::unique_ptr<CLROSXAppDelegate> delegate;
};

TEST_F(CLRNotificationClickTest, AClickOnTheNotificationBringsTheHiddenWindowForward)
{
    CLRTask *task = newTask(QStringLiteral("Call the bank"));
    task->setLaterDate(Clock::now().addSecs(1));
    context()->save();
    launch();
    CLRMainWindow *window = delegate->window();
    window->hide();
    // The reminder's second comes: the notification arrives with the window in the tray.
    controller->collaborators().notifications->rescheduleAll();
    env.clock().advance(1);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !server->calls().isEmpty(); }, waitMs));
    EXPECT_EQ(server->calls().first().summary, "Call the bank");
    EXPECT_FALSE(window->isVisible());

    server->emitActionInvoked(server->calls().first().id, QStringLiteral("default"));
    EXPECT_TRUE(QTest::qWaitFor([window] { return window->isVisible(); }, waitMs));
}
