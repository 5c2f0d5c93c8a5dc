#include "app/ShellFixture.h"

#include "base/Translations.h"
#include "dashboards/CLRDashboardViewController.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include <optional>

namespace {

// The three dashboards in the window at its usual size, in English and in German; ctest runs them
// again on a doubled screen (QT_SCALE_FACTOR=2). Closed, each strip reads one whole line; open,
// every text of the panel is inside it and as large as it needs. A cycle of opening and closing
// leaves the strip as it was.
class DashboardStripsTest : public ShellFixture, public ::testing::WithParamInterface<const char *>
{
protected:
    void SetUp() override
    {
        const bool german = QByteArray(GetParam()) == "de";
        if (german)
            TestEnvironment::setLocale("de_DE.UTF-8");
        ShellFixture::SetUp();
        if (german)
            translations.emplace(QLocale(QStringLiteral("de_DE")));
    }
    void TearDown() override
    {
        ShellFixture::TearDown();
        translations.reset();
    }

    static void expectWholeLine(CLRDashboardViewController *dashboard, bool mayShorten)
    {
        const QLabel *strip = dashboard->summaryLabel();
        EXPECT_TRUE(strip->isVisible());
        EXPECT_FALSE(dashboard->panel()->isVisible());
        EXPECT_EQ(dashboard->height(), CLRDashboardViewController::closedHeight);
        EXPECT_FALSE(dashboard->summaryText().isEmpty());
        if (!mayShorten) {
            EXPECT_EQ(strip->text(), dashboard->summaryText());
        }
        EXPECT_TRUE(dashboard->rect().contains(strip->geometry()));
        EXPECT_LE(strip->sizeHint().width(), strip->width()) << strip->text().toStdString();
        EXPECT_LE(strip->sizeHint().height(), strip->height());
    }

    static void expectNothingCut(CLRDashboardViewController *dashboard)
    {
        const QRect inside = dashboard->rect();
        for (QWidget *view : dashboard->panel()->findChildren<QWidget *>()) {
            const bool text = qobject_cast<QLabel *>(view) || qobject_cast<QLineEdit *>(view) ||
                              qobject_cast<QAbstractButton *>(view);
            if (!text || !view->isVisibleTo(dashboard))
                continue;
            const QRect at(view->mapTo(dashboard, QPoint(0, 0)), view->size());
            EXPECT_TRUE(inside.contains(at)) << view->objectName().toStdString();
            EXPECT_GE(view->width(), view->minimumSizeHint().width()) << view->objectName().toStdString();
            EXPECT_GE(view->height(), view->minimumSizeHint().height()) << view->objectName().toStdString();
        }
    }

    std::optional<Translations> translations;
};

TEST_P(DashboardStripsTest, ClosedAStripOfOneLineOpenNothingCut)
{
    CLRTask *task = newTask("Write the quarterly report for the board");
    task->setLaterDate(env.clock().currentDateTime().addSecs(-60));
    newTask("Done")->setCompletedDate(env.clock().currentDateTime().addSecs(-600));
    showWindow();
    for (int tab = 1; tab <= 3; ++tab) {
        SCOPED_TRACE(tab);
        core()->switchToTab(tab);
        settle();
        CLRMainListViewController *list = core()->tabViewController()->doViewController();
        if (tab == 1)
            list = core()->tabViewController()->organizeViewController();
        else if (tab == 3)
            list = core()->tabViewController()->doneViewController();
        CLRDashboardViewController *dashboard = list->dashboardViewController();
        // Only the goal, a sentence of the user's, may be too long for the strip.
        const bool mayShorten = tab == 1;
        expectWholeLine(dashboard, mayShorten);

        list->toggleDashboard();
        settle(400);
        ASSERT_TRUE(list->dashboardOpened());
        EXPECT_FALSE(dashboard->summaryLabel()->isVisible());
        EXPECT_EQ(dashboard->height(), CLRDashboardViewController::openHeight);
        expectNothingCut(dashboard);

        list->toggleDashboard();
        settle(400);
        expectWholeLine(dashboard, mayShorten);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, DashboardStripsTest, ::testing::Values("en", "de"));

} // namespace
