/*
 * Pins down the colour themes. For each theme number, its title and the colour of every role on
 * each of the three tabs must match a table. This holds whether the colours are read as a
 * key-to-colour hash, through the static per-theme lookups, or through a controller switched to
 * that theme. Further tests cover theme numbers outside the table, loading the stored theme with
 * its change signal, tabs outside 1 to 3, and the blending used between tabs. All comparisons go
 * through sameColor, so a failure prints both colours in hex.
 */
#include "appearance/CLRColorsController.h"

#include "settings/CLROptionsController.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>

namespace {

// These constants have no alpha byte. A QColor built from a QRgb ignores alpha and is fully
// opaque, which matters because sameColor compares alpha too.
constexpr QRgb white = 0xFFFFFF;
constexpr QRgb red = 0xFF0000;
constexpr QRgb blue = 0x0000FF;

// Formats the colour as #AARRGGBB in capitals for failure messages.
std::string hex(const QColor &color)
{
    return color.isValid() ? color.name(QColor::HexArgb).toUpper().toStdString() : "invalid";
}

// Equal in 8-bit components, alpha included, and a plain RGB colour (not invalid, not extended).
::testing::AssertionResult sameColor(const QColor &actual, const QColor &expected, int tolerance = 0)
{
    // A colour in another spec, such as HSV or extended RGB, fails here even when its components
    // would match.
    if (!actual.isValid() || actual.spec() != QColor::Rgb)
        return ::testing::AssertionFailure() << "not a plain RGB colour: " << hex(actual);
    // The largest difference over the four components is compared with the tolerance. A tolerance
    // of 1 thus allows for rounding in blended colours.
    const int difference =
        std::max({std::abs(actual.red() - expected.red()), std::abs(actual.green() - expected.green()),
                  std::abs(actual.blue() - expected.blue()), std::abs(actual.alpha() - expected.alpha())});
    if (difference > tolerance)
        return ::testing::AssertionFailure() << hex(actual) << " instead of " << hex(expected);
    return ::testing::AssertionSuccess();
}

// Each theme as listed in the colour tables: per role, the colours of tabs 1, 2 and 3.
struct ExpectedTheme
{
    // The number passed to the controller's lookups; this table runs from 0 to 24.
    int number;
    const char *title;
    // In each array, index 0 is tab 1, index 1 is tab 2 and index 2 is tab 3.
    std::array<QRgb, 3> main, text, in, top, bottom;
};

// Lets gtest name a failing parameter by its theme number instead of printing the struct's raw
// bytes.
void PrintTo(const ExpectedTheme &theme, std::ostream *out)
{
    *out << "theme " << theme.number;
}

// Builds a theme in which each role has the same colour on all three tabs.
ExpectedTheme mono(int number, const char *title, QRgb main, QRgb text, QRgb in, QRgb top, QRgb bottom)
{
    return {number,       title,           {main, main, main},      {text, text, text},
            {in, in, in}, {top, top, top}, {bottom, bottom, bottom}};
}

// clang-format off
const ExpectedTheme expectedThemes[] = {
    {0, "Default", {0x0AB2FF, 0xFF9C33, 0x58E046}, {white, white, white}, {0x2282C8, 0xC26502, 0x2CA02F},
     {0x139BFF, 0xD97000, 0x35AC26}, {0x007EDA, 0xFF901A, 0x48D337}},
    {1, "Reversed Gradients", {0x15CAFF, 0xFF9C33, 0x58E046}, {white, white, white},
     {0x2282C8, 0xC26502, 0x2CA02F}, {0x139BFF, 0xFF901A, 0x48D337}, {0x007EDA, 0xD97000, 0x35AC26}},
    {2, "Fellow Friend", {0x2DA4A8, 0xFEAA3A, 0xEC5132}, {white, white, white}, {0x45BFC2, 0xFFB856, 0xFD7357},
     {0x39B0B4, 0xFFB856, 0xFD6041}, {0x39B0B4, 0xFFB856, 0xFD6041}},
    {3, "Legacy", {0x0AB2FF, 0xDD8444, 0x64C259}, {white, white, white}, {0x2282C8, 0xB06231, 0x2CA02F},
     {0x008FE4, 0xCE6B34, 0x47AC2D}, {0x009FD2, 0xE4822E, 0x67C241}},
    mono(4, "Night bird (Dark Blue Monocolor)", 0x33526B, white, 0x1A3348, 0x26425A, 0x466985),
    mono(5, "Tech guru (Blue Monocolor)", 0x05B1FE, white, 0x0B60FD, 0x117EFA, 0x0A9CFC),
    mono(6, "Moan the Lawn (Apple Green Monocolor)", 0x9FC92A, white, 0x499201, 0x57A30D, 0x82BA1F),
    mono(7, "Moulin Rouge (Pink Monocolor)", 0xFF87E1, white, 0xD742C4, 0xF62FDC, 0xFB61D1),
    mono(8, "Playful violets (Violet Monocolor)", 0xF182FE, white, 0xC648CB, 0xD82FF6, 0xF661FB),
    mono(9, "Path of the pilgrims (White + Red Monocolor)", white, red, white, white, white),
    mono(10, "Black on white (White + Black Monocolor)", 0xCCCCCC, 0x1A1A1A, white, white, white),
    mono(11, "Pink lady (Pink/violet Monocolor)", 0xF967D4, white, 0xC531B2, 0xE41CCA, 0xF050C4),
    mono(12, "Fire will clear me (Orange Monocolor)", 0xEA6C2E, white, 0xD9141C, 0xE8242C, 0xEEA234),
    mono(13, "Scorched fire (Darker orange Monocolor)", 0xBD4820, white, 0xB53D1D, 0xA10F13, 0xD97D2A),
    mono(14, "Dark blu (Monocolor)", 0x1765B6, white, 0x175BAF, 0x11429A, 0x2081CB),
    mono(15, "Light blu (Monocolor)", 0x7BB6F2, white, 0x77B0F1, 0x477FE5, 0x87CFF4),
    mono(16, "Bloody (Red Monocolor)", 0x9A0E19, white, 0x930710, 0x7F0105, 0xC03244),
    mono(17, "Temple (Yellow Monocolor)", 0xDE9817, white, 0xD28F0B, 0xEBB72A, 0xD07A0C),
    mono(18, "Greenie (Monocolor)", 0x388E68, white, 0x348561, 0x45A57B, 0x276E4F),
    mono(19, "Clouds in the sky (Black Monocolor)", 0xD1DBE3, 0x455053, 0xCCD6E0, 0xD8E0E6, 0xC8D2DD),
    mono(20, "Light brown (Monocolor)", 0xAF6A59, white, 0x9E6354, 0xA15947, 0xBC8263),
    mono(21, "Brownie (Monocolor)", 0x873D2A, white, 0x78301E, 0x803522, 0x8D4431),
    mono(22, "Delicious Tuna (Monocolor)", 0xD093A2, white, 0xBB8B97, 0xC96F85, 0xD8ADB7),
    mono(23, "Aquamarine (Black Monocolor)", 0x6ADBD9, white, 0x3ACBC6, 0x0ABBB5, 0xCAFCFB),
    mono(24, "King of the night (Black Monocolor)", 0x141414, white, 0x050505, 0x0A0A0A, 0x141414),
};
// clang-format on

class ColorsTest : public ::testing::Test
{
protected:
    TestEnvironment env;
    // Each test gets its own settings file inside a fresh test environment, so no stored theme
    // carries over between tests.
    CLROptionsController options{env.path(QStringLiteral("nivra.conf"))};
};

// Runs its test once for each row of expectedThemes.
class ThemeTableTest : public ColorsTest, public ::testing::WithParamInterface<ExpectedTheme>
{
};

TEST_P(ThemeTableTest, ThemeHasItsTitleAndColoursByKeyAndByTab)
{
    const ExpectedTheme &theme = GetParam();
    const QHash<QString, QColor> byKey = CLRColorsController::colorsForTheme(theme.number);
    CLRColorsController colors(options);
    colors.switchToTheme(theme.number);

    EXPECT_EQ(CLRColorsController::colorTitle(theme.number).toStdString(), theme.title);
    // The hash holds five roles for each of three tabs, keyed as Tab<n><Role>, for example
    // Tab2Top.
    EXPECT_EQ(byKey.size(), 15);
    // The theme's own text colour is the one listed for tab 1.
    EXPECT_TRUE(sameColor(CLRColorsController::textColorForTheme(theme.number), theme.text[0]));
    for (int tab = 1; tab <= 3; ++tab) {
        SCOPED_TRACE("tab " + std::to_string(tab));
        const auto key = [tab](const char *role) {
            return QStringLiteral("Tab%1%2").arg(tab).arg(QLatin1String(role));
        };
        const int i = tab - 1;
        EXPECT_TRUE(sameColor(byKey.value(key("Main")), theme.main[i]));
        EXPECT_TRUE(sameColor(byKey.value(key("Text")), theme.text[i]));
        EXPECT_TRUE(sameColor(byKey.value(key("In")), theme.in[i]));
        EXPECT_TRUE(sameColor(byKey.value(key("Top")), theme.top[i]));
        EXPECT_TRUE(sameColor(byKey.value(key("Bottom")), theme.bottom[i]));

        // After switchToTheme, the instance lookups must agree with the static ones and with the
        // hash.
        EXPECT_TRUE(sameColor(colors.mainColorForTab(tab), theme.main[i]));
        EXPECT_TRUE(sameColor(CLRColorsController::mainColorForTab(tab, theme.number), theme.main[i]));
        EXPECT_TRUE(sameColor(colors.textColorForTab(tab), theme.text[i]));
        EXPECT_TRUE(sameColor(colors.inColorForTab(tab), theme.in[i]));
        EXPECT_TRUE(sameColor(colors.gradientTopColor(tab), theme.top[i]));
        EXPECT_TRUE(sameColor(colors.gradientBottomColor(tab), theme.bottom[i]));
    }
}

INSTANTIATE_TEST_SUITE_P(AllThemes, ThemeTableTest, ::testing::ValuesIn(expectedThemes));

TEST_F(ColorsTest, NumbersOutsideTheTableAreUndefinedWithTheColoursOfTheme0)
{
    // Numbers below 0 and past 24 both fall back the same way.
    for (int number : {-3, -1, 25, 30}) {
        SCOPED_TRACE(number);
        EXPECT_EQ(CLRColorsController::colorTitle(number), QStringLiteral("Undefined!"));
        EXPECT_EQ(CLRColorsController::colorsForTheme(number), CLRColorsController::colorsForTheme(0));
    }
}

TEST_F(ColorsTest, LoadsTheStoredThemeAndAnnouncesEverySwitch)
{
    const struct
    {
        int stored;
        QRgb main1, main2;
    } cases[] = {
        {4, 0x33526B, 0x33526B}, {7, 0xFF87E1, 0xFF87E1}, {30, 0x0AB2FF, 0xFF9C33}, {-3, 0x0AB2FF, 0xFF9C33}};

    // A fresh store holds no theme: the default one is loaded.
    CLRColorsController colors(options);
    EXPECT_TRUE(sameColor(colors.mainColorForTab(2), 0x33526B));

    QSignalSpy changed(&colors, &CLRColorsController::themeChanged);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        options.setCurrentColorTheme(c.stored);
        // Each reload reads the stored number and emits themeChanged, giving four signals for the
        // four cases.
        colors.loadCurrentTheme();
        EXPECT_TRUE(sameColor(colors.mainColorForTab(1), c.main1));
        EXPECT_TRUE(sameColor(colors.mainColorForTab(2), c.main2));
        // A controller built afresh reads the same stored theme.
        EXPECT_TRUE(sameColor(CLRColorsController(options).mainColorForTab(2), c.main2));
    }
    EXPECT_EQ(changed.count(), 4);
}

TEST_F(ColorsTest, TabsOutsideOneToThreeGiveTheStandardColours)
{
    options.setCurrentColorTheme(0);
    const CLRColorsController colors(options);
    // The instance lookup maps main tab 0 to tab 1's colour and tab 4 to tab 3's, but gives red
    // further out. The static lookup with a theme number gives red for 0 and 4 alike. The other
    // roles give blue for any tab outside 1 to 3.
    const struct
    {
        const char *lookup;
        std::function<QColor()> color;
        QRgb expected;
    } cases[] = {
        {"main -1", [&] { return colors.mainColorForTab(-1); }, red},
        {"main 0", [&] { return colors.mainColorForTab(0); }, 0x0AB2FF},
        {"main 4", [&] { return colors.mainColorForTab(4); }, 0x58E046},
        {"main 5", [&] { return colors.mainColorForTab(5); }, red},
        {"main 7", [&] { return colors.mainColorForTab(7); }, red},
        {"main of theme, tab 0", [] { return CLRColorsController::mainColorForTab(0, 0); }, red},
        {"main of theme, tab 4", [] { return CLRColorsController::mainColorForTab(4, 0); }, red},
        {"text 0", [&] { return colors.textColorForTab(0); }, blue},
        {"text 4", [&] { return colors.textColorForTab(4); }, blue},
        {"in 0", [&] { return colors.inColorForTab(0); }, blue},
        {"top 4", [&] { return colors.gradientTopColor(4); }, blue},
        {"bottom -1", [&] { return colors.gradientBottomColor(-1); }, blue},
    };
    for (const auto &c : cases)
        EXPECT_TRUE(sameColor(c.color(), c.expected)) << c.lookup;
}

TEST(ColorLerp, BlendsEveryComponentAndClampsTheFraction)
{
    // The two ends differ in alpha too, so the blend is checked on all four components.
    const QColor a(10, 178, 255, 255);
    const QColor b(255, 156, 51, 51);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // At 0.5 each component is the mean of the two ends, within a tolerance of 1. Red is
    // (10+255)/2 = 132.5, green (178+156)/2 = 167, and blue and alpha (255+51)/2 = 153. Fractions
    // below 0, above 1 or infinite clamp to the nearer end, and NaN gives the start colour.
    const struct
    {
        float fraction;
        QColor expected;
        int tolerance;
    } cases[] = {
        {-1, a, 0},        {0, a, 0},    {0.5f, QColor(132, 167, 153, 153), 1},
        {1, b, 0},         {1.7f, b, 0}, {infinity, b, 0},
        {-infinity, a, 0}, {nan, a, 0},
    };
    for (const auto &c : cases)
        EXPECT_TRUE(sameColor(CLRColorsController::colorLerpFrom(a, b, c.fraction), c.expected, c.tolerance))
            << "fraction " << c.fraction;
}

TEST_F(ColorsTest, TopColorRunsAcrossTheThreeTabsAndStaysOnThemPastEitherEnd)
{
    options.setCurrentColorTheme(0);
    const CLRColorsController colors(options);
    // Theme 0's main colours for tabs 1, 2 and 3.
    const QColor tab1(0x0AB2FF), tab2(0xFF9C33), tab3(0x58E046);
    // Progress 0, 0.5 and 1 land exactly on tabs 1, 2 and 3; each half in between blends its two
    // tabs. For example, at 0.75, half-way from 0xFF9C33 to 0x58E046, red is (255+88)/2 = 171.5,
    // green (156+224)/2 = 190 and blue (51+70)/2 = 60.5, each within a tolerance of 1. Progress
    // before 0 or after 1 stays on the nearest end tab, and NaN stays on tab 1.
    const struct
    {
        float progress;
        QColor expected;
        int tolerance;
    } cases[] = {
        {0, tab1, 0},
        {0.25f, QColor(132, 167, 153), 1}, // half-way from tab 1 to tab 2
        {0.5f, tab2, 0},
        {0.75f, QColor(171, 190, 60), 1}, // half-way from tab 2 to tab 3
        {1, tab3, 0},
        {-0.6f, tab1, 0},
        {-2, tab1, 0},
        {1.5f, tab3, 0},
        {1.7f, tab3, 0},
        {3, tab3, 0},
        {std::numeric_limits<float>::quiet_NaN(), tab1, 0},
    };
    for (const auto &c : cases)
        EXPECT_TRUE(sameColor(colors.topColorForProgress(c.progress), c.expected, c.tolerance))
            << "progress " << c.progress;
}

} // namespace
