/*
 * Drives the Linux notification center against a fake notification server on a private session bus
 * and a settable clock. Each test schedules notifications, moves the clock, and either calls
 * deliverDue or waits for the center's own timer. It then checks the Notify calls the server
 * recorded, the delegate's callbacks and the local sound engine. Actions and closes come back as
 * server signals, and a log observer counts how often a missing server or bus is reported.
 */
#include "platform/linux/LinuxNotificationCenter.h"

#include "FakeNotificationServer.h"
#include "PrivateSessionBus.h"
#include "base/Log.h"
#include "sound/RecordingAudioEngine.h"
#include "support/TestEnvironment.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int waitMs = 10000;

// Records the delegate's callbacks by title; present decides whether a due notification is handed
// to the server at all.
struct RecordingDelegate : CLRUserNotificationCenterDelegate
{
    bool present = true;
    QStringList asked;
    QStringList delivered;
    QList<std::pair<QString, QString>> activated; // title, action

    bool shouldPresentNotification(const CLRUserNotification &notification) override
    {
        asked << notification.title;
        return present;
    }
    void didDeliverNotification(const CLRUserNotification &notification) override
    {
        delivered << notification.title;
    }
    void didActivateNotification(const CLRUserNotification &notification, const QString &action) override
    {
        activated.append({notification.title, action});
    }
};

// A task reminder with the action button and two extra actions keyed a and b; the body is the
// title plus " is due".
CLRUserNotification reminder(const QString &title, const QDateTime &date, const QString &sound = QString())
{
    CLRUserNotification n;
    n.title = title;
    n.informativeText = title + " is due";
    n.soundName = sound;
    n.deliveryDate = date;
    n.hasActionButton = true;
    n.additionalActions = {{"a", "Snooze 15min"}, {"b", "Snooze 2h"}};
    return n;
}

// A report with no action button and no sound.
CLRUserNotification report(const QString &title, const QDateTime &date)
{
    CLRUserNotification n;
    n.title = title;
    n.informativeText = "3 tasks done";
    n.deliveryDate = date;
    return n;
}

// Messages a connection sent earlier are routed once a call on it returns.
void roundTrip(QDBusConnection bus)
{
    bus.interface()->serviceOwner(QStringLiteral("org.freedesktop.DBus"));
}

class LinuxNotificationCenterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(bus.address().isEmpty()) << bus.error().toStdString();
        // Collects every log line so a test can count how often a failure was reported.
        setNivraLogObserver([this](const QString &line) { log << line; });
    }
    void TearDown() override { setNivraLogObserver(nullptr); }

    void startServer()
    {
        server = std::make_unique<FakeNotificationServer>(bus.connect());
        ASSERT_TRUE(server->registered());
    }
    void startCenter(QDBusConnection connection)
    {
        // The center reads time from the test clock and plays its own sounds into the recording
        // engine.
        center = std::make_unique<LinuxNotificationCenter>(connection, env.clock(), &audio);
        center->setDelegate(&delegate);
    }
    void startServerAndCenter()
    {
        startServer();
        startCenter(bus.connect());
    }
    bool waitForCalls(qsizetype count)
    {
        return QTest::qWaitFor([&] { return server->calls().size() >= count; }, waitMs);
    }
    bool waitForActivations(qsizetype count)
    {
        return QTest::qWaitFor([&] { return delegate.activated.size() >= count; }, waitMs);
    }
    // Delivers one notification now and returns the server's id for it.
    uint showNow(const CLRUserNotification &notification)
    {
        const qsizetype before = server->calls().size();
        center->scheduleNotification(notification);
        center->deliverDue();
        // Zero stands for no call within the wait; the fake server's ids start above zero.
        return waitForCalls(before + 1) ? server->calls().last().id : 0;
    }
    QDateTime now() { return env.clock().currentDateTime(); }

    TestEnvironment env;
    PrivateSessionBus bus;
    std::unique_ptr<FakeNotificationServer> server;
    RecordingDelegate delegate;
    RecordingAudioEngine audio;
    std::unique_ptr<LinuxNotificationCenter> center;
    QStringList log;
};

TEST_F(LinuxNotificationCenterTest, ShowsANotificationWhenItsDateComes)
{
    startServerAndCenter();
    const CLRUserNotification n =
        reminder("Call the bank", now().addSecs(600), center->defaultNotifSoundName());
    const quint64 handle = center->scheduleNotification(n);
    CLRUserNotification expected = n;
    expected.handle = handle;
    EXPECT_NE(handle, 0u);
    EXPECT_EQ(center->scheduledNotifications(), QList<CLRUserNotification>{expected});

    // One second short of the 600-second delay, so it is not due yet.
    env.clock().advance(599);
    center->deliverDue();
    EXPECT_TRUE(delegate.delivered.isEmpty());

    // Reaching the date exactly makes it due, and delivering takes it off the schedule.
    env.clock().advance(1);
    center->deliverDue();
    EXPECT_EQ(delegate.delivered, QStringList{"Call the bank"});
    EXPECT_TRUE(center->scheduledNotifications().isEmpty());
    ASSERT_TRUE(waitForCalls(1));
    const FakeNotificationServer::Call &call = server->calls().first();
    EXPECT_EQ(call.appName, "Nivra");
    EXPECT_EQ(call.replacesId, 0u);
    EXPECT_EQ(call.appIcon, "org.nivra.Nivra");
    EXPECT_EQ(call.summary, "Call the bank");
    EXPECT_EQ(call.body, "Call the bank is due");
    // The action button becomes the pair default/Open, followed by the extra actions as flat key
    // and label pairs, as the desktop notification spec lays them out.
    EXPECT_EQ(call.actions, QStringList({"default", "Open", "a", "Snooze 15min", "b", "Snooze 2h"}));
    EXPECT_EQ(call.hints.value("sound-name").toString(), "message-new-instant");
    // -1 lets the server pick how long the notification stays.
    EXPECT_EQ(call.expireTimeout, -1);
    // The theme sound went to the desktop as a hint, so nothing is played locally.
    EXPECT_TRUE(audio.effects.empty());
}

// One sound setting, with the sound-name hint the server must get and the effect Nivra must play
// itself.
struct SoundCase
{
    const char *soundName;
    const char *soundHint; // empty: no sound-name hint, the server stays quiet
    const char *played;    // empty: Nivra plays nothing
};

void PrintTo(const SoundCase &c, std::ostream *os)
{
    *os << '"' << c.soundName << '"';
}

class LinuxNotificationCenterSound : public LinuxNotificationCenterTest,
                                     public ::testing::WithParamInterface<SoundCase>
{
};

TEST_P(LinuxNotificationCenterSound, LeavesTheThemeSoundToTheDesktopAndPlaysItsOwn)
{
    startServerAndCenter();
    ASSERT_NE(showNow(reminder("Water plants", now(), GetParam().soundName)), 0u);
    const QVariantMap hints = server->calls().first().hints;
    EXPECT_EQ(hints.value("sound-name").toString(), GetParam().soundHint);
    // suppress-sound is set exactly when no sound-name hint is sent.
    EXPECT_EQ(hints.value("suppress-sound").toBool(), QString(GetParam().soundHint).isEmpty());
    EXPECT_EQ(audio.effectNames().join(','), GetParam().played);
}

// A theme name goes to the desktop; a bundled .caf file is played locally while the server is told
// to stay silent; no name means silence on both sides.
INSTANTIATE_TEST_SUITE_P(Sounds, LinuxNotificationCenterSound,
                         ::testing::Values(SoundCase{"message-new-instant", "message-new-instant", ""},
                                           SoundCase{"Default-Notif.caf", "", "Default-Notif.caf"},
                                           SoundCase{"", "", ""}));

TEST_F(LinuxNotificationCenterTest, AfterAClockJumpEachOverdueNotificationIsShownOnceInDateOrder)
{
    startServerAndCenter();
    // Scheduled out of date order, then the clock jumps three hours, past both reports but not
    // past tomorrow.
    center->scheduleNotification(report("Evening report", now().addSecs(2 * 3600)));
    center->scheduleNotification(report("Morning report", now().addSecs(3600)));
    center->scheduleNotification(report("Tomorrow", now().addDays(1)));

    env.clock().advance(3 * 3600);
    center->deliverDue();
    // The second pass finds nothing left to show, so nothing is shown twice.
    center->deliverDue();

    EXPECT_EQ(delegate.delivered, QStringList({"Morning report", "Evening report"}));
    ASSERT_EQ(center->scheduledNotifications().size(), 1);
    EXPECT_EQ(center->scheduledNotifications().first().title, "Tomorrow");
    ASSERT_TRUE(waitForCalls(2));
    EXPECT_EQ(server->calls().at(0).summary, "Morning report");
    EXPECT_EQ(server->calls().at(1).summary, "Evening report");
    // A report without an action button still offers the default Open action.
    EXPECT_EQ(server->calls().at(0).actions, QStringList({"default", "Open"}));
}

TEST_F(LinuxNotificationCenterTest, ANotificationAlreadyDueIsShownAtOnceByTheTimer)
{
    startServerAndCenter();
    // Five minutes overdue and no deliverDue call: scheduling alone must arm the timer that shows
    // it.
    center->scheduleNotification(reminder("Missed while asleep", now().addSecs(-300)));

    ASSERT_TRUE(waitForCalls(1));
    EXPECT_EQ(server->calls().first().summary, "Missed while asleep");
    EXPECT_EQ(delegate.delivered, QStringList{"Missed while asleep"});
}

TEST_F(LinuxNotificationCenterTest, ARemovedNotificationIsNeverShown)
{
    startServerAndCenter();
    const quint64 removed = center->scheduleNotification(reminder("Removed", now().addSecs(60)));
    center->scheduleNotification(reminder("Kept", now().addSecs(60)));
    // Removing by the handle scheduleNotification returned drops only that notification.
    center->removeScheduledNotification(removed);

    env.clock().advance(60);
    center->deliverDue();

    EXPECT_EQ(delegate.delivered, QStringList{"Kept"});
}

TEST_F(LinuxNotificationCenterTest, OneEventIsOneNotificationAndADueOneSurvivesARebuild)
{
    startServerAndCenter();
    CLRUserNotification first = reminder("Call the bank", now().addSecs(60));
    first.identifier = "task:1";
    CLRUserNotification again = reminder("Call the bank, renamed", now().addSecs(60));
    again.identifier = "task:1";
    CLRUserNotification other = reminder("Pay rent", now().addSecs(60));
    other.identifier = "task:2";
    center->scheduleNotification(first);
    center->scheduleNotification(other);
    const quint64 handle = center->scheduleNotification(again);
    // Equal identifiers replace: first is gone and again takes its place, while task:2 stays.
    ASSERT_EQ(center->scheduledNotifications().size(), 2) << "the same event replaces its notification";

    // A rebuild at the very moment, before the service's timer has shown it.
    env.clock().advance(60);
    // Removing the replacement right at its date does not lose it; it is still delivered, and the
    // expected order lists Pay rent first.
    center->removeScheduledNotification(handle);
    center->deliverDue();
    EXPECT_EQ(delegate.delivered, QStringList({"Pay rent", "Call the bank, renamed"}));
}

struct ActionCase
{
    const char *key;    // as the server sends it
    const char *action; // as the delegate hears it
};

void PrintTo(const ActionCase &c, std::ostream *os)
{
    *os << c.key;
}

class LinuxNotificationCenterAction : public LinuxNotificationCenterTest,
                                      public ::testing::WithParamInterface<ActionCase>
{
};

TEST_P(LinuxNotificationCenterAction, ReachesTheDelegate)
{
    startServerAndCenter();
    const uint id = showNow(reminder("Pay rent", now()));
    ASSERT_NE(id, 0u);

    server->emitActionInvoked(id, GetParam().key);

    ASSERT_TRUE(waitForActivations(1));
    EXPECT_EQ(delegate.activated.first(), std::make_pair(QString("Pay rent"), QString(GetParam().action)));
}

// The server's default key reaches the delegate as an empty action; the other keys arrive
// unchanged.
INSTANTIATE_TEST_SUITE_P(Keys, LinuxNotificationCenterAction,
                         ::testing::Values(ActionCase{"default", ""}, ActionCase{"a", "a"},
                                           ActionCase{"b", "b"}));

TEST_F(LinuxNotificationCenterTest, IgnoresActionsFromOtherSendersAndForOtherNotifications)
{
    startServerAndCenter();
    const uint id = showNow(reminder("Pay rent", now()));
    ASSERT_NE(id, 0u);

    QDBusConnection intruder = bus.connect();
    QDBusMessage forged = QDBusMessage::createSignal("/org/freedesktop/Notifications",
                                                     "org.freedesktop.Notifications", "ActionInvoked");
    forged << id << QString("a");
    // A signal with a valid id and key, but sent from a connection that does not own the server
    // name.
    intruder.send(forged);
    // Makes sure the forged signal is routed before the server's signals below; had it been
    // accepted, it would be the first activation.
    roundTrip(intruder);
    server->emitActionInvoked(id + 1000, "a");     // another application's notification
    server->emitActionInvoked(id, "inline-reply"); // a key Nivra never offered
    server->emitActionInvoked(id, "b");

    ASSERT_TRUE(waitForActivations(1));
    // Only the last signal counts: its id is Nivra's, its key was offered and it came from the
    // server.
    EXPECT_EQ(delegate.activated, (QList<std::pair<QString, QString>>{{"Pay rent", "b"}}));
}

TEST_F(LinuxNotificationCenterTest, AClosedOrRemovedNotificationNoLongerActivates)
{
    startServerAndCenter();
    const uint closedId = showNow(reminder("Closed by the user", now()));
    const uint removedId = showNow(reminder("Removed by Nivra", now()));
    ASSERT_NE(closedId, 0u);
    ASSERT_NE(removedId, 0u);

    // Reason 2 is the spec's dismissal by the user; after it, that notification's actions are
    // ignored.
    server->emitNotificationClosed(closedId, 2);
    server->emitActionInvoked(closedId, "default");
    server->emitActionInvoked(removedId, "a");
    // Only the action on removedId counts here, since that notification is still open.
    ASSERT_TRUE(waitForActivations(1));

    center->removeAllDeliveredNotifications();
    // Removing delivered notifications asks the server to close them, and the test waits until it
    // has done so.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server->closed().contains(removedId); }, waitMs));
    server->emitActionInvoked(removedId, "default");
    const uint openId = showNow(reminder("Still open", now()));
    server->emitActionInvoked(openId, "default");

    ASSERT_TRUE(waitForActivations(2));
    // The first pair dates from before the removal; the later action on removedId is dropped, and
    // the new notification's default action arrives as an empty action.
    EXPECT_EQ(delegate.activated,
              (QList<std::pair<QString, QString>>{{"Removed by Nivra", "a"}, {"Still open", ""}}));
}

TEST_F(LinuxNotificationCenterTest, WhenTheDelegateDeclinesNothingIsShownButDeliveryIsReported)
{
    startServerAndCenter();
    delegate.present = false;
    // A local .caf sound, which would otherwise play through the engine.
    center->scheduleNotification(reminder("While Nivra is in front", now(), "Default-Notif.caf"));
    center->deliverDue();
    EXPECT_EQ(delegate.asked, QStringList{"While Nivra is in front"});
    // A declined notification still counts as delivered, yet no sound plays.
    EXPECT_EQ(delegate.delivered, QStringList{"While Nivra is in front"});
    EXPECT_TRUE(audio.effects.empty());

    delegate.present = true;
    ASSERT_NE(showNow(reminder("In the background", now())), 0u);
    // Exactly one call proves the declined notification never reached the server.
    ASSERT_EQ(server->calls().size(), 1);
    EXPECT_EQ(server->calls().first().summary, "In the background");
}

TEST_F(LinuxNotificationCenterTest, WithoutAServerTheScheduleGoesOnAndTheGapIsLoggedOnce)
{
    // No server owns the name yet, so each Notify call fails.
    startCenter(bus.connect());
    for (const char *title : {"First", "Second"}) {
        center->scheduleNotification(reminder(title, now()));
        center->deliverDue();
    }
    // Both are reported delivered despite the failing calls.
    EXPECT_EQ(delegate.delivered, QStringList({"First", "Second"}));

    startServer();
    const uint id = showNow(reminder("Third", now()));
    ASSERT_NE(id, 0u);
    server->emitActionInvoked(id, "a");
    // The failed calls were answered before this one, so they are all handled now.
    ASSERT_TRUE(waitForActivations(1));
    EXPECT_EQ(delegate.activated.first().first, "Third");
    // Two failures before the server appeared still give just one log line.
    EXPECT_EQ(log.size(), 1) << log.join('\n').toStdString();
}

TEST_F(LinuxNotificationCenterTest, WithoutASessionBusTheScheduleGoesOnAndTheGapIsLoggedOnce)
{
    // A unique connection name keeps this connection apart from any other in the process.
    const QString name = QUuid::createUuid().toString();
    // The socket path does not exist, so the connection never comes up.
    startCenter(QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/nivra-bus"), name));
    for (const char *title : {"First", "Second"}) {
        center->scheduleNotification(reminder(title, now()));
        center->deliverDue();
    }
    // Closing delivered notifications on the dead connection adds no log line either.
    center->removeAllDeliveredNotifications();

    EXPECT_EQ(delegate.delivered, QStringList({"First", "Second"}));
    EXPECT_EQ(log.size(), 1) << log.join('\n').toStdString();
    // The center goes first, so the named connection is not dropped while the center still holds
    // it.
    center.reset();
    QDBusConnection::disconnectFromBus(name);
}

} // namespace
