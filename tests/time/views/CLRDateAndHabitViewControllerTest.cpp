/*
 * Drives the date-and-habit panel the way a user does, through ShellFixture. The fixture sets the
 * clock, creates an Organize task, shows the window and selects the task in tab 1. Pressing R
 * opens the panel as the active popup, and each control is found by its object name. The tests
 * check that Return accepts the entered date and habit and moves the task into Do. Escape changes
 * nothing. The weekday buttons follow the locale's first day, and every control has an accessible
 * name.
 */
#include "app/ShellFixture.h"
#include "support/AccessibleNames.h"

#include "time/views/CLRDateAndHabitViewController.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QSpinBox>
#include <QTimeZone>
#include <QToolButton>

namespace {

// The editor as the user meets it: R on an Organize task in the window.
class DateAndHabitPanelTest : public ShellFixture
{
protected:
    // The clock is set before the task is created, so the task and the panel both see the fixed
    // time.
    void SetUp() override
    {
        ShellFixture::SetUp();
        // Tuesday 10 March 2026, 14:00 UTC.
        env.clock().set(QDateTime(QDate(2026, 3, 10), QTime(14, 0), QTimeZone::utc()));
        task = newTask("Write report");
        showWindow();
        select(1, task);
    }
    // Returns null when the active popup is some other widget, so callers assert on the result.
    CLRDateAndHabitViewController *openPanel()
    {
        press(1, Qt::Key_R);
        return qobject_cast<CLRDateAndHabitViewController *>(QApplication::activePopupWidget());
    }
    // Returns null if no child has that object name.
    template <typename T> T *control(CLRDateAndHabitViewController *panel, const char *name)
    {
        return panel->findChild<T *>(QLatin1String(name));
    }

    CLRTask *task = nullptr;
};

TEST_F(DateAndHabitPanelTest, ReturnInAFieldAcceptsAHabitIntoDo)
{
    // A QPointer becomes null when the panel is deleted, which is how the tests detect that it
    // closed.
    QPointer<CLRDateAndHabitViewController> panel = openPanel();
    ASSERT_TRUE(panel);
    // Next Thursday 18:00, typed into the date field, "3 times every week only on Mon, Wed".
    auto *date = control<QDateTimeEdit>(panel, "dateEdit");
    date->setDateTime(QDateTime(QDate(2026, 3, 12), QTime(18, 0)));
    control<QCheckBox>(panel, "habitSwitch")->click();
    // These clicks turn off the other five days, leaving weekday1 (Monday) and weekday3
    // (Wednesday). They are stored as bits 1 and 4.
    for (const char *day : {"weekday2", "weekday4", "weekday5", "weekday6", "weekday7"})
        control<QToolButton>(panel, day)->click();
    control<QSpinBox>(panel, "howMany")->setValue(3);
    control<QComboBox>(panel, "every")->setCurrentIndex(1);
    QTest::keyClick(control<QSpinBox>(panel, "howMany"), Qt::Key_Tab);
    EXPECT_TRUE(panel) << "Tab moves on, it does not accept";
    // Return is sent to the date field, not to the spin box, to show that any field accepts.
    QTest::keyClick(date, Qt::Key_Return);
    // Lets the panel's close and the task update run before the checks.
    settle();
    EXPECT_FALSE(panel);
    EXPECT_TRUE(task->isDo());
    EXPECT_EQ(task->laterDate(), QDateTime(QDate(2026, 3, 12), QTime(18, 0), QTimeZone::utc()));
    EXPECT_EQ(task->recurringType(), 2);
    EXPECT_EQ(task->recurringTimes(), 3);
    EXPECT_EQ(task->recurringDays(), 1 | 4);
    // Tab 2 lists Do tasks, so the accepted task must now appear and stay selected there.
    core()->switchToTab(2);
    settle();
    ASSERT_EQ(outline(2)->currentlySelectedTask(), task);
    EXPECT_EQ(outline(2)
                  ->model()
                  ->data(outline(2)->model()->indexForTask(task), CLRTaskOutlineModel::HabitRole)
                  .toString(),
              "3 times every week only on Mon,Wed");
}

TEST_F(DateAndHabitPanelTest, EscapeChangesNothing)
{
    QPointer<CLRDateAndHabitViewController> panel = openPanel();
    ASSERT_TRUE(panel);
    control<QCheckBox>(panel, "habitSwitch")->click();
    // The habit switch was turned on first, so this checks that Escape also discards an edit made
    // in the panel.
    QTest::keyClick(control<QDateTimeEdit>(panel, "dateEdit"), Qt::Key_Escape);
    settle();
    EXPECT_FALSE(panel);
    EXPECT_TRUE(task->isOrganize());
    EXPECT_EQ(task->recurringType(), std::nullopt);
}

TEST_F(DateAndHabitPanelTest, WeekdaysStartOnTheLocalesFirstDay)
{
    QPointer<CLRDateAndHabitViewController> panel = openPanel();
    ASSERT_TRUE(panel);
    QList<QToolButton *> days = panel->findChildren<QToolButton *>(QRegularExpression("^weekday"));
    // Sorting by x position gives the order the user sees, not the order the children were created
    // in.
    std::sort(days.begin(), days.end(), [](QWidget *a, QWidget *b) { return a->x() < b->x(); });
    ASSERT_EQ(days.size(), 7);
    // en_US starts its week on Sunday.
    EXPECT_EQ(days.first()->objectName(), "weekday7");
    EXPECT_EQ(days.first()->text(), "Sun");
    // Closes the panel so it does not stay open past the test.
    panel->cancel();
}

} // namespace

// The fields sit beside words that tell their values ("Twice", "Every 2"), not what they are.
TEST_F(DateAndHabitPanelTest, EveryControlHasAName)
{
    CLRDateAndHabitViewController *panel = openPanel();
    ASSERT_TRUE(panel);
    // Joining the names puts every unnamed control into the failure message. An empty string means
    // none was found.
    EXPECT_EQ(namelessControls(panel).join(", ").toStdString(), "");
}
