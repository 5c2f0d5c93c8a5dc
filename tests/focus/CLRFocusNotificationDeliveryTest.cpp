#include "FocusFixture.h"

#include "notifications/CLRNotificationResponder.h"
#include "platform/FakeNotificationServer.h"
#include "platform/PrivateSessionBus.h"
#include "platform/linux/LinuxNotificationCenter.h"

#include <QTest>

#include <ostream>

namespace {

constexpr int waitMs = 10000;

// What may happen around a phase of a one-minute timer.
enum class Step {
    Deliver,         // the service's timer delivers what is due
    Tick,            // the focus timer's tick ends the phase
    Rebuild,         // the whole schedule is rebuilt (Nivra gains or loses focus, a save)
    RescheduleFocus, // the dashboard's dial is let go
    PauseAndStart,   // the user pauses and starts again at once
    Settle,          // the event loop turns (timers that are due fire)
};

struct DeliveryCase
{
    const char *name;
    std::vector<Step> duringPhase; // half way through each phase
    std::vector<Step> atPhaseEnd;
};

void PrintTo(const DeliveryCase &c, std::ostream *os)
{
    *os << c.name;
}

using enum Step;
const DeliveryCase deliveryCases[] = {
    {"TheServiceFirst", {}, {Deliver, Tick}},
    {"TheTimerFirst", {}, {Tick, Deliver}},
    {"AnActivationBetweenTheTickAndTheDelivery", {}, {Tick, Rebuild, Deliver}},
    {"RebuildsRightAfterTheDelivery", {}, {Deliver, Settle, Rebuild, RescheduleFocus, Settle, Tick}},
    {"RebuildsDuringThePhase", {Rebuild, RescheduleFocus, RescheduleFocus, Rebuild}, {Deliver, Tick}},
    {"PausedAndStartedDuringThePhase", {PauseAndStart, RescheduleFocus}, {Tick, Settle, Deliver}},
};

// The focus timer, the hub and the responder as the app wires them, over the real
// notification service and a notification server on a bus of the test's own.
class CLRFocusNotificationDeliveryTest : public StoreFixture,
                                         public ::testing::WithParamInterface<DeliveryCase>
{
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        ASSERT_FALSE(bus.address().isEmpty()) << bus.error().toStdString();
        server = std::make_unique<FakeNotificationServer>(bus.connect());
        ASSERT_TRUE(server->registered());
        center = std::make_unique<LinuxNotificationCenter>(bus.connect(), env.clock(), nullptr);
        hub = std::make_unique<CLRNotificationsController>(center.get(), context(), sounds, options,
                                                           *CLRTimeController::sharedController());
        focusNotifications = std::make_unique<CLRFocusRelaxNotificationsController>(
            *center, sounds, options,
            [this]() -> const CLRTask * { return focus ? focus->currentTask() : nullptr; });
        hub->setFocusNotifications(focusNotifications.get());
        focus = std::make_unique<CLRFocusController>(*controller, cues, hub.get());
        focus->setAlertPresenter(&alerts);
        // Shown, as with the window closed to the tray.
        responder = std::make_unique<CLRNotificationResponder>(context(), *hub, [] { return false; });
        center->setDelegate(responder.get());
    }
    void TearDown() override
    {
        center.reset();
        focus.reset();
        hub.reset();
        StoreFixture::TearDown();
    }

    void run(const std::vector<Step> &steps)
    {
        for (Step step : steps) {
            switch (step) {
            case Deliver:
                center->deliverDue();
                break;
            case Tick:
                focus->secondElapsed();
                break;
            case Rebuild:
                hub->rescheduleAll();
                break;
            case RescheduleFocus:
                hub->rescheduleFocus();
                break;
            case PauseAndStart:
                focus->pause();
                focus->start();
                break;
            case Settle:
                QCoreApplication::processEvents();
                break;
            }
        }
    }
    // The bodies the server was sent, up to a last notification shown after everything
    // else: messages on one connection arrive in order, so nothing sent earlier is missing.
    QStringList bodiesShown()
    {
        CLRUserNotification last;
        last.informativeText = QStringLiteral("last");
        last.deliveryDate = Clock::now();
        center->scheduleNotification(last);
        const bool arrived = QTest::qWaitFor(
            [this] { return !server->calls().isEmpty() && server->calls().last().body == "last"; }, waitMs);
        EXPECT_TRUE(arrived);
        QStringList bodies;
        for (const FakeNotificationServer::Call &call : server->calls())
            bodies << call.body;
        bodies.removeLast();
        return bodies;
    }

    PrivateSessionBus bus;
    std::unique_ptr<FakeNotificationServer> server;
    std::unique_ptr<LinuxNotificationCenter> center;
    FakeNotificationSounds sounds;
    RecordingAudioEngine engine;
    CLRSoundController cues{options, engine};
    RecordingAlert alerts;
    std::unique_ptr<CLRNotificationsController> hub;
    std::unique_ptr<CLRFocusRelaxNotificationsController> focusNotifications;
    std::unique_ptr<CLRFocusController> focus;
    std::unique_ptr<CLRNotificationResponder> responder;
};

TEST_P(CLRFocusNotificationDeliveryTest, TheServerGetsOneNotificationPerPhaseEnd)
{
    const DeliveryCase &c = GetParam();
    options.setMorningReports(false);
    options.setEveningReports(false);
    CLRTask *task = newTask(QStringLiteral("Write the report"));
    task->setLaterDate(Clock::now().addSecs(-3600));
    task->setFocusTime(60);
    task->setRelaxTime(60);
    focus->resumeCurrentTaskIfNeeded();
    ASSERT_EQ(focus->currentTask(), task);

    for (int cycle = 0; cycle < 2; ++cycle) {
        focus->startFocus();
        for (int phase = 0; phase < 2; ++phase) {
            env.clock().advance(30);
            run(c.duringPhase);
            env.clock().advance(30);
            run(c.atPhaseEnd);
        }
        ASSERT_EQ(focus->state(), CLRFocusStateRelaxDone);
    }
    EXPECT_EQ(bodiesShown().join(", ").toStdString(), "FOCUS DONE!, RELAX DONE!, FOCUS DONE!, RELAX DONE!");
}

INSTANTIATE_TEST_SUITE_P(Rebuilds, CLRFocusNotificationDeliveryTest, ::testing::ValuesIn(deliveryCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
