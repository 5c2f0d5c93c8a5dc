#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class CLRManagedObjectContext;
class CLRTask;
class CLRTimeController;

// What the date and habit editor holds for one task: the date it will get, its
// habit rule and the add button's amount. Nothing reaches the task before
// accept(); the controls of the editor's panel show and set these values.
class CLRDateAndHabitEditor : public QObject
{
    Q_OBJECT
public:
    // The quick-choice menu has this many entries, in the order of snoozeTypeForEntry().
    static constexpr int snoozeMenuItemCount = 11;
    // The snooze type an entry of the quick-choice menu stands for; 0 outside the menu.
    static unsigned snoozeTypeForEntry(int entry);
    // The titles of the quick-choice entries, in menu order.
    static QStringList snoozeMenuItems();

    // Quick choices are measured by `time`, which outlives the editor.
    explicit CLRDateAndHabitEditor(const CLRTimeController &time, QObject *parent = nullptr);

    // Attaches the task and fills every value from it.
    void setAssociatedTask(CLRTask *task);
    CLRTask *associatedTask() const;

    QDateTime selectedDate() const { return m_selectedDate; }
    void setSelectedDate(const QDateTime &date);
    bool habitEnabled() const { return m_habitEnabled; }
    // A habit never starts with no allowed weekday: with none enabled, all seven are.
    void setHabitEnabled(bool enabled);
    // Period unit: 0 days, 1 weeks, 2 months, 3 years.
    int everyNumber() const { return m_everyNumber; }
    void setEveryNumber(int unit);
    // Period length, with its label "Every" / "Every 2".
    int howOftenNumber() const { return m_howOftenNumber; }
    void setHowOftenNumber(int every);
    // Occurrences per period, with its label "Once" / "Twice" / "3 times".
    int howManyNumber() const { return m_howManyNumber; }
    void setHowManyNumber(int times);
    // Allowed weekdays, Monday first.
    const std::array<bool, 7> &weekdaysEnabled() const { return m_weekdays; }
    void setWeekdayEnabled(int mondayFirstDay, bool enabled);

    QString howManyString() const { return m_howManyString; }
    QString howOftenString() const { return m_howOftenString; }
    QString titleString() const { return m_titleString; }

    int addNumber() const { return m_addNumber; }
    void setAddNumber(int amount);
    // Unit of the add button: 0 minutes, 1 hours, 2 days, 3 weeks, 4 months, 5 years.
    int addTypeNumber() const { return m_addTypeNumber; }
    void setAddTypeNumber(int unit);

    // A quick choice: the date of the entry's snooze type from now. An entry
    // outside the menu changes nothing.
    void snoozeChanged(int entry);
    // selectedDate plus addNumber units of addTypeNumber; nothing for an unknown unit.
    void add();
    // Writes the rule and the date into the task as one undo step, "Set Date".
    // The rule fields are written even when the habit is off.
    void accept();

signals:
    // Any value changed; the panel shows them again.
    void changed();

private:
    const CLRTimeController *m_time;
    QPointer<CLRManagedObjectContext> m_context;
    qint64 m_taskId = 0;
    QDateTime m_selectedDate;
    bool m_habitEnabled = false;
    int m_everyNumber = 0;
    int m_howOftenNumber = 1;
    int m_howManyNumber = 1;
    std::array<bool, 7> m_weekdays{};
    QString m_howManyString;
    QString m_howOftenString;
    QString m_titleString;
    int m_addNumber = 1;
    int m_addTypeNumber = 2;
};
