/*
 * Holds a fixed table of 25 themes, each a title plus five colours for each of the three tabs, and
 * answers lookups into it. A CLRColorTheme keeps only an index into that table. The constructor
 * forces the index into range, so color() and colorsByKey() can index the table without checking
 * it again. The titles are only marked for translation where they sit; title() translates them
 * when asked, under the same "CLRColorsController" context, so the strings that translation tools
 * extract and the lookups agree. The static title() takes a bare number and checks it on its own.
 */
#include "appearance/CLRColorTheme.h"

#include <QCoreApplication>

#include <array>

namespace {

// Shared by most rows: it is the text colour of nearly every theme, and the whole tab colour of
// the white theme.
constexpr QRgb white = 0xFFFFFF;
constexpr QRgb grey10 = 0x1A1A1A; // a grey of level 0.1
// Marked for extraction here, translated only in title(). The context must stay the same as in the
// table, or the lookup misses the translation.
const char *const undefinedTitle = QT_TRANSLATE_NOOP("CLRColorsController", "Undefined!");

// The field order is the column order of the table below. Aggregate initialisation fills the
// fields by position, so reordering them would silently swap roles in every theme.
struct TabColors
{
    QRgb main, text, in, top, bottom;
};

// tabs[0] holds tab 1, so color() subtracts one from the tab number.
struct ThemeRow
{
    const char *title;
    std::array<TabColors, 3> tabs;
};

// The monocolour themes give all three tabs the same colours.
constexpr ThemeRow mono(const char *title, QRgb main, QRgb text, QRgb in, QRgb top, QRgb bottom)
{
    // One set of colours copied into all three slots, so switching tabs never changes the colour
    // in these themes.
    const TabColors tab{main, text, in, top, bottom};
    return {title, {tab, tab, tab}};
}

// clang-format off
constexpr std::array<ThemeRow, CLRColorTheme::count> themes{{
    //                                                       main      text   in        top       bottom
    {QT_TRANSLATE_NOOP("CLRColorsController", "Default"), {{{0x0AB2FF, white, 0x2282C8, 0x139BFF, 0x007EDA},
                                                           {0xFF9C33, white, 0xC26502, 0xD97000, 0xFF901A},
                                                           {0x58E046, white, 0x2CA02F, 0x35AC26, 0x48D337}}}},
    {QT_TRANSLATE_NOOP("CLRColorsController", "Reversed Gradients"),
                                                          {{{0x15CAFF, white, 0x2282C8, 0x139BFF, 0x007EDA},
                                                           {0xFF9C33, white, 0xC26502, 0xFF901A, 0xD97000},
                                                           {0x58E046, white, 0x2CA02F, 0x48D337, 0x35AC26}}}},
    {QT_TRANSLATE_NOOP("CLRColorsController", "Fellow Friend"),
                                                          {{{0x2DA4A8, white, 0x45BFC2, 0x39B0B4, 0x39B0B4},
                                                           {0xFEAA3A, white, 0xFFB856, 0xFFB856, 0xFFB856},
                                                           {0xEC5132, white, 0xFD7357, 0xFD6041, 0xFD6041}}}},
    {QT_TRANSLATE_NOOP("CLRColorsController", "Legacy"),  {{{0x0AB2FF, white, 0x2282C8, 0x008FE4, 0x009FD2},
                                                           {0xDD8444, white, 0xB06231, 0xCE6B34, 0xE4822E},
                                                           {0x64C259, white, 0x2CA02F, 0x47AC2D, 0x67C241}}}},
    mono(QT_TRANSLATE_NOOP("CLRColorsController", "Night bird (Dark Blue Monocolor)"),
         0x33526B, white, 0x1A3348, 0x26425A, 0x466985),
    mono(QT_TRANSLATE_NOOP("CLRColorsController", "Tech guru (Blue Monocolor)"),
         0x05B1FE, white, 0x0B60FD, 0x117EFA, 0x0A9CFC),
    mono(QT_TRANSLATE_NOOP("CLRColorsController", "Moan the Lawn (Apple Green Monocolor)"),
         0x9FC92A, white, 0x499201, 0x57A30D, 0x82BA1F),
    mono(QT_TRANSLATE_NOOP("CLRColorsController", "Moulin Rouge (Pink Monocolor)"),
         0xFF87E1, white, 0xD742C4, 0xF62FDC, 0xFB61D1),
    mono(QT_TRANSLATE_NOOP("CLRColorsController", "Playful violets (Violet Monocolor)"),
         0xF182FE, white, 0xC648CB, 0xD82FF6, 0xF661FB),
    mono(QT_TRANSLATE_NOOP("CLRColorsController", "Path of the pilgrims (White + Red Monocolor)"),
         white, CLRColorTheme::systemRed, white, white, white),
    mono(QT_TRANSLATE_NOOP("CLRColorsController", "Black on white (White + Black Monocolor)"),
         0xCCCCCC, grey10, white, white, white),
    mono(QT_TRANSLATE_NOOP("CLRColorsController", "Pink lady (Pink/violet Monocolor)"),
         0xF967D4, white, 0xC531B2, 0xE41CCA, 0xF050C4),
    mono(QT_TRANSLATE_NOOP("CLRColorsController", "Fire will clear me (Orange Monocolor)"),
         0xEA6C2E, white, 0xD9141C, 0xE8242C, 0xEEA234),
    mono(QT_TRANSLATE_NOOP("CLRColorsController", "Scorched fire (Darker orange Monocolor)"),
         0xBD4820, white, 0xB53D1D, 0xA10F13, 0xD97D2A),
    mono(QT_TRANSLATE_NOOP("CLRColorsController", "Dark blu (Monocolor)"),
         0x1765B6, white, 0x175BAF, 0x11429A, 0x2081CB),
    mono(QT_TRANSLATE_NOOP("CLRColorsController", "Light blu (Monocolor)"),
         0x7BB6F2, white, 0x77B0F1, 0x477FE5, 0x87CFF4),
    mono(QT_TRANSLATE_NOOP("CLRColorsController", "Bloody (Red Monocolor)"),
         0x9A0E19, white, 0x930710, 0x7F0105, 0xC03244),
    mono(QT_TRANSLATE_NOOP("CLRColorsController", "Temple (Yellow Monocolor)"),
         0xDE9817, white, 0xD28F0B, 0xEBB72A, 0xD07A0C),
    mono(QT_TRANSLATE_NOOP("CLRColorsController", "Greenie (Monocolor)"),
         0x388E68, white, 0x348561, 0x45A57B, 0x276E4F),
    mono(QT_TRANSLATE_NOOP("CLRColorsController", "Clouds in the sky (Black Monocolor)"),
         0xD1DBE3, 0x455053, 0xCCD6E0, 0xD8E0E6, 0xC8D2DD),
    mono(QT_TRANSLATE_NOOP("CLRColorsController", "Light brown (Monocolor)"),
         0xAF6A59, white, 0x9E6354, 0xA15947, 0xBC8263),
    mono(QT_TRANSLATE_NOOP("CLRColorsController", "Brownie (Monocolor)"),
         0x873D2A, white, 0x78301E, 0x803522, 0x8D4431),
    mono(QT_TRANSLATE_NOOP("CLRColorsController", "Delicious Tuna (Monocolor)"),
         0xD093A2, white, 0xBB8B97, 0xC96F85, 0xD8ADB7),
    mono(QT_TRANSLATE_NOOP("CLRColorsController", "Aquamarine (Black Monocolor)"),
         0x6ADBD9, white, 0x3ACBC6, 0x0ABBB5, 0xCAFCFB),
    mono(QT_TRANSLATE_NOOP("CLRColorsController", "King of the night (Black Monocolor)"),
         0x141414, white, 0x050505, 0x0A0A0A, 0x141414),
}};
// clang-format on

constexpr std::array<std::pair<CLRColorTheme::Role, const char *>, 5> roleKeys{{
    {CLRColorTheme::Role::Main, "Main"},
    {CLRColorTheme::Role::Text, "Text"},
    {CLRColorTheme::Role::In, "In"},
    {CLRColorTheme::Role::Top, "Top"},
    {CLRColorTheme::Role::Bottom, "Bottom"},
}};

// The table is sized by count, so this check is exactly the set of indices that exist in it.
bool isTheme(int number)
{
    return number >= 0 && number < CLRColorTheme::count;
}

} // namespace

// Any number out of range, such as -1 or 25, becomes 0 ("Default"). After this, m_number is always
// a valid index.
CLRColorTheme::CLRColorTheme(int number) : m_number(isTheme(number) ? number : 0)
{
}

// Unlike the constructor, this does not fall back to theme 0. For example, 25 gives "Undefined!"
// rather than "Default".
QString CLRColorTheme::title(int number)
{
    // The untranslated English title is both the lookup key and the text returned when no
    // translation is installed.
    return QCoreApplication::translate("CLRColorsController",
                                       isTheme(number) ? themes[number].title : undefinedTitle);
}

// Callers in this program check or clamp the tab first. The subtraction maps tabs 1..3 onto the
// array slots 0..2.
QColor CLRColorTheme::color(Role role, int tab) const
{
    Q_ASSERT(tab >= 1 && tab <= 3);
    const TabColors &colors = themes[m_number].tabs[tab - 1];
    // Each enumerator has its own return. Without a default case, the compiler can warn when a new
    // role is added but not handled here.
    switch (role) {
    case Role::Main:
        return QColor(colors.main);
    case Role::Text:
        return QColor(colors.text);
    case Role::In:
        return QColor(colors.in);
    case Role::Top:
        return QColor(colors.top);
    case Role::Bottom:
        return QColor(colors.bottom);
    }
    // Tells the compiler that control cannot fall out of the switch, so it does not ask for a
    // return value.
    Q_UNREACHABLE();
}

// Yields 3 tabs × 5 roles = 15 distinct keys. Insertion order does not matter for a QHash.
QHash<QString, QColor> CLRColorTheme::colorsByKey() const
{
    QHash<QString, QColor> colors;
    // The chained arg() calls fill %1 and then %2. For example, tab 2 with "Bottom" gives "Tab2%2"
    // and then "Tab2Bottom".
    for (int tab = 1; tab <= 3; ++tab) {
        for (const auto &[role, name] : roleKeys)
            colors.insert(QStringLiteral("Tab%1%2").arg(tab).arg(QLatin1String(name)), color(role, tab));
    }
    return colors;
}
