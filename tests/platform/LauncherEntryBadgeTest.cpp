/*
 * Checks that the Linux dock badge announces itself as the Unity launcher-entry Update signal on a
 * private bus, with the exact D-Bus types docks decode. It also checks that its tooltip signal
 * mirrors what the dock shows. The recorder subscribes before the badge exists, so no Update is
 * lost.
 */
#include "platform/linux/LauncherEntryBadge.h"

#include "DBusSignalRecorder.h"
#include "PrivateSessionBus.h"

#include <QDBusArgument>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// One step: the label and visibility to set, and the count and count-visible values the signal
// must then carry.
struct BadgeCase
{
    QString label;
    bool visible;
    qint64 count;
    bool countVisible;
};

TEST(LauncherEntryBadge, AnnouncesTheCountWithTheTypesDocksRead)
{
    PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << bus.error().toStdString();
    DBusSignalRecorder dock(bus.connect(), "com.canonical.Unity.LauncherEntry", "Update");
    LauncherEntryBadge badge(bus.connect());
    QSignalSpy tooltip(&badge, &LauncherEntryBadge::badgeChanged);

    // Applied in order: each row starts from the state the row before left.
    const QList<BadgeCase> cases{
        {"5", true, 5, true},   {"", false, 0, false},  {"", true, 0, false},
        {"12", true, 12, true}, {"3", false, 3, false}, {"many", true, 0, false},
    };
    for (const BadgeCase &c : cases) {
        SCOPED_TRACE(c.label.toStdString() + (c.visible ? " shown" : " hidden"));
        const qsizetype before = dock.messages().size();
        badge.setBadgeLabel(c.label);
        badge.setBadgeVisible(c.visible);
        // Each setter sends its own Update, so two new messages mark the step as done; the last
        // one holds the final state.
        ASSERT_TRUE(QTest::qWaitFor([&] { return dock.messages().size() >= before + 2; }, 10000));

        const QDBusMessage update = dock.messages().last();
        EXPECT_EQ(update.path(), "/org/nivra/Nivra/LauncherEntry");
        EXPECT_EQ(update.signature(), "sa{sv}");
        ASSERT_EQ(update.arguments().size(), 2);
        EXPECT_EQ(update.arguments().at(0).toString(), "application://org.nivra.Nivra.desktop");
        QVariantMap properties;
        // The a{sv} map arrives still marshalled and has to be read out of a QDBusArgument.
        update.arguments().at(1).value<QDBusArgument>() >> properties;
        EXPECT_EQ(properties.keys(), QStringList({"count", "count-visible"}));
        EXPECT_EQ(properties.value("count").metaType().id(), QMetaType::LongLong);
        EXPECT_EQ(properties.value("count").toLongLong(), c.count);
        EXPECT_EQ(properties.value("count-visible").metaType().id(), QMetaType::Bool);
        EXPECT_EQ(properties.value("count-visible").toBool(), c.countVisible);

        const QList<QVariant> shown = tooltip.last();
        // When the count is hidden, as for the label "many" or a hidden badge, the tooltip gets an
        // empty label and false.
        EXPECT_EQ(shown.at(0).toString(), c.countVisible ? c.label : QString());
        EXPECT_EQ(shown.at(1).toBool(), c.countVisible);
    }
}

} // namespace
