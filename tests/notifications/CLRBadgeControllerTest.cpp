/*
 * Checks the dock badge that CLRBadgeController sets for each badge type option, using a fake
 * badge that records its label and whether it is shown. Each case builds a fresh controller and
 * fake badge, so no case sees another's state.
 */
#include "FakeDockBadge.h"
#include "NotificationsFixture.h"

#include "notifications/CLRBadgeController.h"

namespace {

struct BadgeCase
{
    int type;
    QString label;
};

class CLRBadgeControllerTest : public NotificationsFixture
{
protected:
    // Shows each case's badge and checks it; an empty label means hidden.
    void expectBadges(std::initializer_list<BadgeCase> cases)
    {
        for (const BadgeCase &c : cases) {
            options.setBadgeType(c.type);
            FakeDockBadge badge;
            CLRBadgeController(badge, context(), options).setCorrectBadge();
            EXPECT_EQ(badge.label, c.label) << c.type;
            EXPECT_EQ(badge.visible, !c.label.isEmpty()) << c.type;
        }
    }
};

TEST_F(CLRBadgeControllerTest, NumberFollowsTheBadgeType)
{
    doTask("due", at(9, 12));
    doTask("due", at(10, 9));
    doTask("due", at(10, 10, 19));
    doTask("later today", at(10, 18));
    doTask("tonight", at(11, 2));
    doTask("tomorrow", at(11, 9));
    newTask("in Organize");
    // Types 0, 5 and -1 all leave the badge hidden here, while types 1 to 4 count different
    // subsets of the six dated Do tasks.
    expectBadges({{0, ""}, {1, "3"}, {2, "1"}, {3, "5"}, {4, "1"}, {5, ""}, {-1, ""}});
}

TEST_F(CLRBadgeControllerTest, NothingDueHidesTheBadge)
{
    doTask("tomorrow", at(11, 9));
    expectBadges({{1, ""}, {2, ""}, {3, ""}, {4, ""}});
    doTask("later today", at(10, 18));
    expectBadges({{1, ""}, {2, ""}, {3, "1"}, {4, "1"}});
}

} // namespace
