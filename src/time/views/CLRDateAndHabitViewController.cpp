/*
 * A pop-up panel that edits a task's Do date and habit through a CLRDateAndHabitEditor. Each
 * widget handler pushes its change into the editor. The editor's changed signal makes showValues
 * copy every value back into the widgets, and m_showing silences the handlers during that copy so
 * nothing echoes back. showForTask builds, places and shows the panel. Done or Return commits and
 * emits accepted, while Cancel or Escape only closes; the panel deletes itself on close either
 * way. Colours follow the tab and the theme's changes.
 */
#include "time/views/CLRDateAndHabitViewController.h"

#include "appearance/CLRColorsController.h"
#include "appearance/CLRContrast.h"
#include "model/CLRDateAndHabitEditor.h"
#include "model/CLRTask.h"
#include "time/CLRAddHabitValueTransformer.h"
#include "time/CLREveryHabitValueTransformer.h"
#include "time/CLRLocalTime.h"
#include "time/CLRTimeController.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Combo position i gets the transformer's title for index i, so the combo's currentIndex is the
// stored number itself and goes to the editor unchanged.
template <typename Transformer> void fillTitles(QComboBox *box, int count)
{
    const Transformer transformer;
    for (int index = 0; index < count; ++index)
        box->addItem(transformer.transformedValue(index).toString());
}

QSpinBox *countBox(const char *name)
{
    auto *box = new QSpinBox;
    box->setObjectName(QLatin1String(name));
    // Habit counts stay in the range the command line accepts too.
    box->setRange(1, 999);
    return box;
}

// The date and time as this locale writes them, in its 12- or 24-hour habit.
QString dateTimeFormat(const CLRTimeController &timeController)
{
    // "HH:mm" writes 14:05, while "h:mm AP" writes 2:05 PM. The locale's short date comes first,
    // joined by one space.
    const QString time = timeController.is24H() ? QStringLiteral("HH:mm") : QStringLiteral("h:mm AP");
    return QLocale().dateFormat(QLocale::ShortFormat) + QLatin1Char(' ') + time;
}

} // namespace

// Qt::Popup makes a click outside close the panel, which commits nothing, as Cancel does. With
// WA_DeleteOnClose, every close() frees the panel and its child editor, so no caller may use the
// pointer afterwards.
CLRDateAndHabitViewController::CLRDateAndHabitViewController(CLRTask *task, int tab,
                                                             const CLRTimeController &time,
                                                             const CLRColorsController &colors,
                                                             QWidget *parent)
    : QWidget(parent, Qt::Popup), m_tab(tab), m_time(time), m_colors(colors),
      m_editor(new CLRDateAndHabitEditor(time, this))
{
    setObjectName(QStringLiteral("dateAndHabitEditor"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);

    m_title = new QLabel;
    m_title->setObjectName(QStringLiteral("titleLabel"));
    m_title->setWordWrap(true);
    QFont titleFont = m_title->font();
    titleFont.setBold(true);
    m_title->setFont(titleFont);

    auto *cancelButton = new QPushButton(tr("Cancel"));
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    auto *doneButton = new QPushButton(tr("Done"));
    doneButton->setObjectName(QStringLiteral("doneButton"));
    connect(cancelButton, &QPushButton::clicked, this, &CLRDateAndHabitViewController::cancel);
    connect(doneButton, &QPushButton::clicked, this, &CLRDateAndHabitViewController::accept);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancelButton);
    buttons->addWidget(doneButton);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(8);
    layout->addWidget(m_title);
    layout->addWidget(createDateRow());
    layout->addWidget(createAddRow());
    layout->addWidget(createHabitRows());
    layout->addLayout(buttons);

    // Both connections are made before the task is loaded so any change it emits reaches
    // showValues. The explicit call fills the widgets even if loading emits nothing. refreshColors
    // runs last because it styles the weekday buttons made by createHabitRows.
    connect(m_editor, &CLRDateAndHabitEditor::changed, this, &CLRDateAndHabitViewController::showValues);
    connect(&colors, &CLRColorsController::themeChanged, this, &CLRDateAndHabitViewController::refreshColors);
    m_editor->setAssociatedTask(task);
    showValues();
    refreshColors();
    m_dateEdit->setFocus();
}

QWidget *CLRDateAndHabitViewController::createDateRow()
{
    m_snoozeButton = new QPushButton(tr("Choose"));
    m_snoozeButton->setObjectName(QStringLiteral("snoozeButton"));
    auto *menu = new QMenu(m_snoozeButton);
    m_snoozeEntries = new QActionGroup(menu);
    m_snoozeEntries->setExclusive(true);
    const QStringList titles = CLRDateAndHabitEditor::snoozeMenuItems();
    // The entry number is the title's position in snoozeMenuItems, and snoozeChanged receives that
    // position. The exclusive group keeps one check mark, and the button then shows the chosen
    // title in place of "Choose".
    for (int entry = 0; entry < titles.size(); ++entry) {
        QAction *action = menu->addAction(titles[entry]);
        action->setCheckable(true);
        m_snoozeEntries->addAction(action);
        connect(action, &QAction::triggered, this, [this, action, entry] {
            m_editor->snoozeChanged(entry);
            m_snoozeButton->setText(action->text());
        });
    }
    m_snoozeButton->setMenu(menu);
    m_snoozeButton->setAccessibleDescription(tr("Picks the date from the snooze choices"));

    m_dateEdit = new QDateTimeEdit;
    m_dateEdit->setObjectName(QStringLiteral("dateEdit"));
    m_dateEdit->setCalendarPopup(true);
    m_dateEdit->setDisplayFormat(dateTimeFormat(m_time));
    m_dateEdit->setTimeSpec(Qt::LocalTime);
    m_dateEdit->setAccessibleName(tr("Date"));
    m_dateEdit->setAccessibleDescription(tr("When the task comes up in Do"));
    // The widget's local date and time are rebuilt into the editor's instant through
    // CLRLocalTime::compose. showValues goes the other way with toLocalTime.
    connect(m_dateEdit, &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime &local) {
        if (!m_showing)
            m_editor->setSelectedDate(CLRLocalTime::compose(local.date(), local.time()));
    });

    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_dateEdit, 1);
    layout->addWidget(m_snoozeButton);
    return row;
}

QWidget *CLRDateAndHabitViewController::createAddRow()
{
    m_addNumber = new QSpinBox;
    m_addNumber->setObjectName(QStringLiteral("addNumber"));
    m_addNumber->setRange(1, 999);
    m_addType = new QComboBox;
    m_addType->setObjectName(QStringLiteral("addType"));
    // Six add units are listed; the combo index is the unit number handed to setAddTypeNumber.
    fillTitles<CLRAddHabitValueTransformer>(m_addType, 6);
    auto *addButton = new QPushButton(tr("Add"));
    addButton->setObjectName(QStringLiteral("addButton"));
    connect(m_addNumber, &QSpinBox::valueChanged, this, [this](int amount) {
        if (!m_showing)
            m_editor->setAddNumber(amount);
    });
    connect(m_addType, &QComboBox::currentIndexChanged, this, [this](int unit) {
        if (!m_showing)
            m_editor->setAddTypeNumber(unit);
    });
    // Wired straight to the editor: a click never happens during showValues, so no m_showing test
    // is needed.
    connect(addButton, &QPushButton::clicked, m_editor, &CLRDateAndHabitEditor::add);
    // The row reads "Add 2 Hour(s)" to the eye; each part says its share to a screen reader.
    addButton->setAccessibleDescription(tr("Moves the date on by the amount beside it"));
    m_addNumber->setAccessibleName(tr("Amount to add"));
    m_addType->setAccessibleName(tr("Unit to add"));

    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(addButton);
    layout->addWidget(m_addNumber);
    layout->addWidget(m_addType, 1);
    return row;
}

QWidget *CLRDateAndHabitViewController::createHabitRows()
{
    m_habit = new QCheckBox(tr("Habit"));
    m_habit->setObjectName(QStringLiteral("habitSwitch"));
    connect(m_habit, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_showing)
            m_editor->setHabitEnabled(on);
    });

    m_howMany = countBox("howMany");
    m_howManyLabel = new QLabel;
    m_howManyLabel->setObjectName(QStringLiteral("howManyLabel"));
    m_howOften = countBox("howOften");
    m_howOftenLabel = new QLabel;
    m_howOftenLabel->setObjectName(QStringLiteral("howOftenLabel"));
    m_every = new QComboBox;
    m_every->setObjectName(QStringLiteral("every"));
    // Four period units are listed; the index is handed to setEveryNumber as is.
    fillTitles<CLREveryHabitValueTransformer>(m_every, 4);
    // The labels beside the fields read the values ("Twice", "Every 2"), not what the fields are.
    m_howMany->setAccessibleName(tr("Times per period"));
    m_howMany->setAccessibleDescription(tr("How many times the habit comes in each period"));
    m_howOften->setAccessibleName(tr("Period length"));
    m_howOften->setAccessibleDescription(tr("How many units one period lasts"));
    m_every->setAccessibleName(tr("Period unit"));
    connect(m_howMany, &QSpinBox::valueChanged, this, [this](int times) {
        if (!m_showing)
            m_editor->setHowManyNumber(times);
    });
    connect(m_howOften, &QSpinBox::valueChanged, this, [this](int every) {
        if (!m_showing)
            m_editor->setHowOftenNumber(every);
    });
    connect(m_every, &QComboBox::currentIndexChanged, this, [this](int unit) {
        if (!m_showing)
            m_editor->setEveryNumber(unit);
    });

    // The week as the user's locale starts it.
    auto *days = new QHBoxLayout;
    days->setSpacing(2);
    const QLocale locale;
    const int first = locale.firstDayOfWeek();
    for (int offset = 0; offset < 7; ++offset) {
        // The buttons run in the locale's order. For a Sunday-first locale, first is 7: offset 0
        // gives (6 + 0) % 7 + 1 = 7 (Sunday), and offset 1 gives 7 % 7 + 1 = 1 (Monday).
        const int weekday = (first - 1 + offset) % 7 + 1; // Qt::Monday is 1
        auto *day = new QToolButton;
        day->setObjectName(QStringLiteral("weekday%1").arg(weekday));
        day->setText(locale.dayName(weekday, QLocale::ShortFormat));
        day->setAccessibleName(locale.dayName(weekday, QLocale::LongFormat));
        day->setAccessibleDescription(tr("The habit may fall on this day"));
        day->setCheckable(true);
        day->setAutoRaise(false);
        day->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(day, &QToolButton::toggled, this, [this, weekday](bool on) {
            if (!m_showing)
                m_editor->setWeekdayEnabled(weekday - 1, on);
        });
        // m_weekdays is indexed by Qt weekday minus one, Monday at 0 through Sunday at 6, whatever
        // the display order. setWeekdayEnabled and weekdaysEnabled() in showValues use the same
        // index.
        m_weekdays[std::size_t(weekday - 1)] = day;
        days->addWidget(day);
    }

    m_habitRows = new QWidget;
    auto *grid = new QGridLayout(m_habitRows);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_howManyLabel, 0, 0);
    grid->addWidget(m_howMany, 0, 1);
    grid->addWidget(m_howOftenLabel, 1, 0);
    grid->addWidget(m_howOften, 1, 1);
    grid->addWidget(m_every, 1, 2);
    grid->addLayout(days, 2, 0, 1, 3);
    grid->setColumnStretch(2, 1);

    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->addWidget(m_habit);
    layout->addWidget(m_habitRows);
    return box;
}

CLRDateAndHabitViewController *CLRDateAndHabitViewController::showForTask(CLRTask *task, int tab,
                                                                          const QRect &row,
                                                                          const CLRTimeController &time,
                                                                          const CLRColorsController &colors,
                                                                          QWidget *parent)
{
    // adjustSize lays the panel out first, so the placement below uses its real size.
    auto *panel = new CLRDateAndHabitViewController(task, tab, time, colors, parent);
    panel->adjustSize();
    const QSize size = panel->size();
    // The panel is centred under the row. For a row at x 100 with width 300 and a 200-wide panel,
    // x is 100 + 50 = 150, and y is one pixel below the row. The row is compared with screen
    // geometry, so it is expected in global coordinates.
    QPoint at(row.left() + (row.width() - size.width()) / 2, row.bottom() + 1);
    QScreen *screen = QGuiApplication::screenAt(row.center());
    // If no screen holds the row's centre, the parent's screen is used. With neither, the panel
    // stays unclamped at the computed point.
    if (!screen && parent)
        screen = parent->screen();
    if (screen) {
        // Above the row when it sits too low for the panel to fit below it.
        const QRect room = screen->availableGeometry();
        if (at.y() + size.height() > room.bottom())
            at.setY(row.top() - size.height());
        // The std::max keeps the upper bound at or above the lower one. A panel wider or taller
        // than the available area is therefore pinned to the left or top edge instead of giving
        // std::clamp an inverted range.
        at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - size.width())));
        at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() - size.height())));
    }
    panel->move(at);
    panel->show();
    return panel;
}

void CLRDateAndHabitViewController::accept()
{
    // The task is read before the editor commits. accepted is emitted only when a task is
    // associated, but the panel closes in every case.
    CLRTask *task = m_editor->associatedTask();
    m_editor->accept();
    if (task)
        emit accepted(task);
    close();
}

void CLRDateAndHabitViewController::cancel()
{
    close();
}

void CLRDateAndHabitViewController::keyPressEvent(QKeyEvent *event)
{
    // Fields pass on the keys they do not use: Return ends the editing and
    // accepts, Escape leaves everything as it was.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        accept();
        return;
    case Qt::Key_Escape:
        cancel();
        return;
    default:
        // Other keys go to QWidget, which hands them on to the parent as usual.
        QWidget::keyPressEvent(event);
    }
}

void CLRDateAndHabitViewController::showValues()
{
    // Every setter below fires its widget's change signal. With m_showing set, the handlers ignore
    // these signals instead of writing the same values back into the editor and re-emitting
    // changed.
    m_showing = true;
    const CLRDateAndHabitEditor &e = *m_editor;
    m_title->setText(e.titleString());
    m_dateEdit->setDateTime(e.selectedDate().toLocalTime());
    m_addNumber->setValue(e.addNumber());
    m_addType->setCurrentIndex(e.addTypeNumber());
    m_habit->setChecked(e.habitEnabled());
    // The count, period and weekday fields are greyed out while the habit is off; the Habit check
    // box itself stays usable.
    m_habitRows->setEnabled(e.habitEnabled());
    m_howMany->setValue(e.howManyNumber());
    m_howManyLabel->setText(e.howManyString());
    m_howOften->setValue(e.howOftenNumber());
    m_howOftenLabel->setText(e.howOftenString());
    m_every->setCurrentIndex(e.everyNumber());
    // weekdaysEnabled() is read Monday-first, the same order as m_weekdays.
    for (std::size_t day = 0; day < m_weekdays.size(); ++day)
        m_weekdays[day]->setChecked(e.weekdaysEnabled()[day]);
    m_showing = false;
}

void CLRDateAndHabitViewController::refreshColors()
{
    // Runs at construction and on every themeChanged. The panel background and text take the tab's
    // in and text colours.
    const CLRColorsController &theme = m_colors;
    QPalette colors = palette();
    colors.setColor(QPalette::Window, theme.inColorForTab(m_tab));
    colors.setColor(QPalette::WindowText, theme.textColorForTab(m_tab));
    setPalette(colors);

    // A chosen weekday is filled with the tab's colour, one left out is only outlined: the two
    // differ at a glance in every theme.
    const QColor ink = theme.textColorForTab(m_tab);
    // accent comes from visibleOn given the tab's main colour, the panel colour and ink. onAccent
    // from inkOn is the text drawn on it.
    const QColor accent = visibleOn(theme.mainColorForTab(m_tab), theme.inColorForTab(m_tab), ink);
    const QColor onAccent = inkOn(accent);
    // Returns the colour with the given opacity as #AARRGGBB. For example, css(ink, 0.45f) is ink
    // at 45 percent opacity, the outline of an unchosen day.
    const auto css = [](QColor color, float alpha) {
        color.setAlphaF(alpha);
        return color.name(QColor::HexArgb);
    };
    // Days are unchosen (ink text, faint outline) or chosen (accent fill, bold). While the habit
    // is off, both states are dimmed: text to 35 percent, outline to 20 percent, and the chosen
    // fill to 35 percent.
    const QString dayStyle =
        QStringLiteral(
            "QToolButton { color: %1; background: transparent; border: 1px solid %2;"
            " border-radius: 4px; padding: 3px 2px; }"
            "QToolButton:checked { color: %3; background: %4; border-color: %4; font-weight: bold; }"
            "QToolButton:disabled { color: %5; border-color: %6; }"
            "QToolButton:checked:disabled { color: %7; background: %8; border-color: %8; }")
            .arg(css(ink, 1), css(ink, 0.45f), css(onAccent, 1), css(accent, 1), css(ink, 0.35f),
                 css(ink, 0.2f), css(onAccent, 0.6f), css(accent, 0.35f));
    // On the buttons alone: the labels beside them keep the panel's own colours.
    for (QAbstractButton *day : m_weekdays)
        day->setStyleSheet(dayStyle);
}
