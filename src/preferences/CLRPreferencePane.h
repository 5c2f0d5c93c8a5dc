#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class CLROptionsController;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QSpinBox;
class QTimeEdit;

// One pane of the preferences window: a form of controls, each loaded from its
// preference when the pane is made and written back the moment it changes.
// Every control is named after the pane property it stands for.
class CLRPreferencePane : public QWidget
{
    Q_OBJECT
public:
    // The pane's class name.
    QString preferenceIdentifier() const;
    QString preferenceTitle() const { return m_title; }
    // The icon's name in the desktop's icon theme.
    QString preferenceIcon() const { return m_icon; }
    // The pane is closed or switched away from.
    virtual void paneWillDisappear() {}

protected:
    using BoolGetter = bool (CLROptionsController::*)();
    using BoolSetter = void (CLROptionsController::*)(bool);
    using IntGetter = int (CLROptionsController::*)();
    using IntSetter = void (CLROptionsController::*)(int);

    CLRPreferencePane(CLROptionsController &options, const QString &title, const QString &icon,
                      QWidget *parent = nullptr);

    CLROptionsController &options() const { return m_options; }
    // The titles a display transformer gives the indexes 0 to count - 1.
    template <typename Transformer> static QStringList titlesOf(int count)
    {
        const Transformer transformer;
        QStringList titles;
        for (int index = 0; index < count; ++index)
            titles.append(transformer.transformedValue(index).toString());
        return titles;
    }
    QFormLayout *form() const { return m_form; }
    // Room for a server address or a folder path, and for a state line.
    static constexpr int entryWidth = 300;

    // Each returns the control, already loaded and bound to its preference.
    QCheckBox *addSwitch(const char *property, const QString &title, BoolGetter getter, BoolSetter setter);
    // Pop-up of titles; the selected index is given to write.
    QComboBox *addChoice(const char *property, const QString &title, const QStringList &items, int index,
                         std::function<void(int)> write);
    QSpinBox *addNumber(const char *property, const QString &title, IntGetter getter, IntSetter setter,
                        int maximum, const QString &unit);
    // An hour and a minute, shown in the user's locale (12 or 24 hours).
    QTimeEdit *addTime(const char *property, const QString &title, IntGetter hour, IntGetter minute,
                       IntSetter setHour, IntSetter setMinute);
    QLineEdit *addText(const char *property, const QString &title, const QString &text,
                       std::function<void(const QString &)> write);

private:
    CLROptionsController &m_options;
    QString m_title;
    QString m_icon;
    QFormLayout *m_form;
};
