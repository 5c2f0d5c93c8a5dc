#pragma once

#include <QColor>
#include <QHash>
#include <QString>

// One of the 25 colour themes: five colours (roles) for each of the three tabs.
class CLRColorTheme
{
public:
    enum class Role { Main, Text, In, Top, Bottom };

    static constexpr int count = 25;
    // The toolkit's standard red and blue: the answer to a tab that does not exist.
    static constexpr QRgb systemRed = 0xFF0000;
    static constexpr QRgb systemBlue = 0x0000FF;

    // Any number outside 0..24 gives theme 0.
    explicit CLRColorTheme(int number);

    // The localized title; "Undefined!" outside 0..24.
    static QString title(int number);

    // Tab 1 to 3.
    QColor color(Role role, int tab) const;
    // The 15 colours under their keys ("Tab1Main", ..., "Tab3Bottom").
    QHash<QString, QColor> colorsByKey() const;

private:
    int m_number;
};
