#pragma once

#include <QWidget>

#include <array>

class CLRColorsController;
class CLRDateAndHabitEditor;
class CLRTask;
class CLRTimeController;
class QAbstractButton;
class QActionGroup;
class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QPushButton;
class QSpinBox;

// The small panel in which the user picks a date for one task and may make it
// a habit. It pops up under the task's row and lives while it is shown: Return
// in a field or Done accepts, Escape, Cancel or a click elsewhere cancels.
class CLRDateAndHabitViewController : public QWidget
{
    Q_OBJECT
public:
    // A panel for the task in the colours of the tab, not yet shown; time gives the
    // user's 12- or 24-hour habit.
    CLRDateAndHabitViewController(CLRTask *task, int tab, const CLRTimeController &time,
                                  const CLRColorsController &colors, QWidget *parent = nullptr);

    // Opens a panel for the task under a row (global coordinates), inside the
    // row's screen; it deletes itself when it closes.
    static CLRDateAndHabitViewController *showForTask(CLRTask *task, int tab, const QRect &row,
                                                      const CLRTimeController &time,
                                                      const CLRColorsController &colors, QWidget *parent);

    CLRDateAndHabitEditor *editor() const { return m_editor; }
    void accept();
    void cancel();

signals:
    // The task got its date and rule; the Do list selects it.
    void accepted(CLRTask *task);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *createDateRow();
    QWidget *createAddRow();
    QWidget *createHabitRows();
    // Shows the editor's values in the controls.
    void showValues();
    void refreshColors();

    int m_tab;
    const CLRTimeController &m_time;
    const CLRColorsController &m_colors;
    CLRDateAndHabitEditor *m_editor;
    bool m_showing = false; // the controls are being set from the editor, not by the user
    QLabel *m_title;
    QPushButton *m_snoozeButton;
    QActionGroup *m_snoozeEntries;
    QDateTimeEdit *m_dateEdit;
    QSpinBox *m_addNumber;
    QComboBox *m_addType;
    QCheckBox *m_habit;
    QWidget *m_habitRows;
    QSpinBox *m_howMany;
    QLabel *m_howManyLabel;
    QSpinBox *m_howOften;
    QLabel *m_howOftenLabel;
    QComboBox *m_every;
    std::array<QAbstractButton *, 7> m_weekdays{}; // Monday first
};
