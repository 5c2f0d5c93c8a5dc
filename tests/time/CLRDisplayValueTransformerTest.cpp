/*
 * Runs each display transformer on sample values and checks both directions where a transformer
 * has them; badge settings, for example, turn numbers into titles and titles back into numbers.
 * transformer<T> wraps T into one function type, so cases for different transformers can share one
 * table. A second test feeds each transformer a value of the wrong kind and expects a
 * CLRTransformerError whose message carries the input's type name.
 */
#include "support/TestEnvironment.h"
#include "time/CLRBadgeTypeValueTransformer.h"
#include "time/CLRCompletionSoundValueTransformer.h"
#include "time/CLRNotificationSoundValueTransformer.h"
#include "time/CLRSubtasksValueTransformer.h"
#include "time/CLRTaskBoldTitleValueTransformer.h"
#include "time/CLRTaskTitleValueTransformer.h"
#include "time/CLRTransformerError.h"

#include <QDate>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Transform = std::function<QVariant(const QVariant &)>;

template <typename T> Transform transformer()
{
    // A new transformer object is built for each value, so no state carries from one case to the
    // next.
    return [](const QVariant &value) { return T().transformedValue(value); };
}

struct DisplayCase
{
    const char *name;
    Transform transform;
    QVariant input;
    QVariant expected; // invalid for nothing
};

TEST(CLRDisplayValueTransformerTest, ValuesBecomeWhatThePreferencesAndRowsShow)
{
    const TestEnvironment env;
    const Transform badge = transformer<CLRBadgeTypeValueTransformer>();
    const Transform completion = transformer<CLRCompletionSoundValueTransformer>();
    const Transform sound = transformer<CLRNotificationSoundValueTransformer>();
    const Transform subtasks = transformer<CLRSubtasksValueTransformer>();
    // Only one leading ! is stripped: !!Call shows as !Call, a lone ! as an empty title, and a !
    // further on stays.
    const Transform title = transformer<CLRTaskTitleValueTransformer>();
    // Bold reads 1 only when the title starts with !, and 0 for an empty title.
    const Transform bold = transformer<CLRTaskBoldTitleValueTransformer>();
    // Unknown badge titles map to −1, and an invalid QVariant passes through as invalid.
    // Notification sounds accept unsigned and signed numbers alike. Subtasks accept a 64-bit count
    // and show zero as an empty string.
    const DisplayCase cases[] = {
        {"badge 0", badge, 0, QStringLiteral("Off")},
        {"badge 2", badge, 2, QStringLiteral("\"1\" if any tasks in Do Now")},
        {"badge 4", badge, 4, QStringLiteral("\"1\" if any tasks to do today")},
        {"badge title", badge, QStringLiteral("Off"), 0},
        {"badge title 3", badge, QStringLiteral("# of remaining tasks today"), 3},
        {"badge unknown title", badge, QStringLiteral("Never"), -1},
        {"badge nothing", badge, QVariant(), QVariant()},
        {"completion 0", completion, 0, QStringLiteral("Sound")},
        {"completion 4", completion, 4, QStringLiteral("Siri and Sound")},
        {"completion title", completion, QStringLiteral("Community Voices and Sound"), 2},
        {"sound 1", sound, 1u, QStringLiteral("Current Sound Theme")},
        {"sound 2", sound, 2, QStringLiteral("System sound")},
        {"sound title", sound, QStringLiteral("Off"), 0},
        {"subtasks 0", subtasks, 0, QString()},
        {"subtasks 12", subtasks, 12, QStringLiteral("12")},
        {"subtasks 64-bit", subtasks, qint64(3), QStringLiteral("3")},
        {"subtasks nothing", subtasks, QVariant(), QVariant()},
        {"title marked", title, QStringLiteral("!Call the bank"), QStringLiteral("Call the bank")},
        {"title marked twice", title, QStringLiteral("!!Call"), QStringLiteral("!Call")},
        {"title only the mark", title, QStringLiteral("!"), QString()},
        {"title mark further on", title, QStringLiteral("Call!"), QStringLiteral("Call!")},
        {"title empty", title, QString(), QString()},
        {"title nothing", title, QVariant(), QVariant()},
        {"bold marked", bold, QStringLiteral("!Call"), 1},
        {"bold mark further on", bold, QStringLiteral("Call !now"), 0},
        {"bold empty", bold, QString(), 0},
        {"bold nothing", bold, QVariant(), QVariant()},
    };
    for (const DisplayCase &c : cases)
        EXPECT_EQ(c.transform(c.input), c.expected) << c.name;
}

TEST(CLRDisplayValueTransformerTest, InputsOfAnotherKindAreAWiringFault)
{
    const std::pair<Transform, QVariant> cases[] = {
        {transformer<CLRBadgeTypeValueTransformer>(), QDate(2026, 3, 10)},
        {transformer<CLRCompletionSoundValueTransformer>(), QStringList()},
        {transformer<CLRNotificationSoundValueTransformer>(), QDate(2026, 3, 10)},
        {transformer<CLRSubtasksValueTransformer>(), QStringLiteral("12")},
        {transformer<CLRTaskTitleValueTransformer>(), 12},
        {transformer<CLRTaskBoldTitleValueTransformer>(), QStringList{QStringLiteral("!Call")}},
    };
    // Each call must throw; reaching ADD_FAILURE means the transformer took the value.
    for (const auto &[transform, input] : cases) {
        try {
            transform(input);
            ADD_FAILURE() << "took a " << input.typeName();
        } catch (const CLRTransformerError &error) {
            // The expected text is the same for every transformer, with only QVariant's type name
            // of the input filled in.
            EXPECT_EQ(QString::fromLatin1(error.what()),
                      QStringLiteral("Value (%1) does not respond to -floatValue.").arg(input.typeName()));
        }
    }
}

} // namespace
