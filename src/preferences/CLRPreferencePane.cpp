/*
 * Implements the shared pane machinery: a form layout plus helpers that each create one control,
 * name it after its property, load it from the options controller, connect its change signal to a
 * setter and add it as a form row. Subclasses call the helpers in their constructors, so rows
 * appear in call order, and every change is written as the user edits, with no apply step.
 */
#include "preferences/CLRPreferencePane.h"

#include "settings/CLROptionsController.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QLocale>
#include <QSpinBox>
#include <QTimeEdit>

#include <functional>

CLRPreferencePane::CLRPreferencePane(CLROptionsController &options, const QString &title, const QString &icon,
                                     QWidget *parent)
    : QWidget(parent), m_options(options), m_title(title), m_icon(icon), m_form(new QFormLayout(this))
{
    // Fields keep their size hints instead of stretching, so wide fields set their own minimum
    // width.
    m_form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    m_form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_form->setContentsMargins(24, 18, 24, 18);
}

QString CLRPreferencePane::preferenceIdentifier() const
{
    // Uses the runtime class, so a subclass reports its own name, such as
    // CLROSXOptionsViewControllerSync; the window names toolbar buttons and looks panes up by it.
    return QString::fromLatin1(metaObject()->className());
}

QCheckBox *CLRPreferencePane::addSwitch(const char *property, const QString &title, BoolGetter getter,
                                        BoolSetter setter)
{
    auto *box = new QCheckBox(title, this);
    box->setObjectName(QString::fromLatin1(property));
    // Loaded before connecting, so setting the initial state writes nothing back.
    box->setChecked((m_options.*getter)());
    // Bound, not called through the member pointer in a lambda: GCC's sanitizer
    // build warns about the latter (a false "may be used uninitialized").
    connect(box, &QCheckBox::toggled, this, std::bind_front(setter, &m_options));
    m_form->addRow(QString(), box);
    return box;
}

QComboBox *CLRPreferencePane::addChoice(const char *property, const QString &title, const QStringList &items,
                                        int index, std::function<void(int)> write)
{
    auto *box = new QComboBox(this);
    box->setObjectName(QString::fromLatin1(property));
    box->addItems(items);
    // Set before the connection, so loading the index writes nothing.
    box->setCurrentIndex(index);
    connect(box, &QComboBox::currentIndexChanged, this, [write = std::move(write)](int i) {
        // The index is -1 when the box is emptied or nothing is selected; it is not passed on, so
        // the weekday pop-ups never write -1 + 1 = 0.
        if (i >= 0)
            write(i);
    });
    m_form->addRow(title, box);
    return box;
}

QSpinBox *CLRPreferencePane::addNumber(const char *property, const QString &title, IntGetter getter,
                                       IntSetter setter, int maximum, const QString &unit)
{
    auto *box = new QSpinBox(this);
    box->setObjectName(QString::fromLatin1(property));
    // Every number starts at 1; with the prefix and suffix a value of 3 shows as "+3 hours".
    box->setRange(1, maximum);
    box->setPrefix(QStringLiteral("+"));
    box->setSuffix(QLatin1Char(' ') + unit);
    box->setValue((m_options.*getter)());
    // valueChanged fires on each step or typed digit, so every value along the way is written.
    connect(box, &QSpinBox::valueChanged, this, std::bind_front(setter, &m_options));
    m_form->addRow(title, box);
    return box;
}

QTimeEdit *CLRPreferencePane::addTime(const char *property, const QString &title, IntGetter hour,
                                      IntGetter minute, IntSetter setHour, IntSetter setMinute)
{
    auto *edit = new QTimeEdit(this);
    edit->setObjectName(QString::fromLatin1(property));
    // The locale's short time format: its own order and its 12- or 24-hour clock.
    edit->setDisplayFormat(QLocale().timeFormat(QLocale::ShortFormat));
    // Loaded before the connection, so the initial time writes nothing back.
    edit->setTime(QTime((m_options.*hour)(), (m_options.*minute)()));
    connect(edit, &QTimeEdit::timeChanged, this,
            [writeHour = std::bind_front(setHour, &m_options),
             writeMinute = std::bind_front(setMinute, &m_options)](QTime time) {
                // The hour is written before the minute, so for a moment the settings pair the new
                // hour with the old minute.
                writeHour(time.hour());
                writeMinute(time.minute());
            });
    m_form->addRow(title, edit);
    return edit;
}

QLineEdit *CLRPreferencePane::addText(const char *property, const QString &title, const QString &text,
                                      std::function<void(const QString &)> write)
{
    auto *edit = new QLineEdit(text, this);
    edit->setObjectName(QString::fromLatin1(property));
    // Writes on every textChanged, which setText also emits, and untrimmed, unlike the Sync pane's
    // entries that wait for editing to finish.
    connect(edit, &QLineEdit::textChanged, this, std::move(write));
    m_form->addRow(title, edit);
    return edit;
}
