/*
 * Checks how bundled resource files are found by name and extension, and that the copy for the
 * loaded translation language is chosen.
 */
#include "base/Resources.h"
#include "base/Translations.h"

#include <gtest/gtest.h>

TEST(Resources, FindsBundledFilesAndRefusesPaths)
{
    EXPECT_FALSE(Resources::path(QStringLiteral("nivra-info"), QStringLiteral("txt")).isEmpty());
    // Both an unknown name and a name that climbs out of the resource folder give an empty path.
    EXPECT_TRUE(Resources::path(QStringLiteral("no-such-resource"), QStringLiteral("txt")).isEmpty());
    EXPECT_TRUE(Resources::path(QStringLiteral("../CMakeLists"), QStringLiteral("txt")).isEmpty());
}

// A German user's tutorial and release notes are German; an English user's English.
TEST(Resources, TakesTheCopyInTheLanguageNivraSpeaks)
{
    const auto fileOf = [](const char *name, const char *extension) {
        // Only the file name is compared, since section('/', -1) drops the folders.
        return Resources::localizedPath(QString::fromLatin1(name), QString::fromLatin1(extension))
            .section('/', -1);
    };
    EXPECT_EQ(fileOf("initDo", "txt"), "initDo.txt");
    {
        // While this object lives, the language is German. Leaving the scope restores the default
        // language, whose files have no language suffix.
        const Translations german(QLocale(QStringLiteral("de_DE")));
        ASSERT_EQ(Translations::language(), "de");
        EXPECT_EQ(fileOf("initDo", "txt"), "initDo_de.txt");
        EXPECT_EQ(fileOf("nivra-info", "txt"), "nivra-info_de.txt");
    }
    EXPECT_EQ(Translations::language(), "");
    EXPECT_EQ(fileOf("initDo", "txt"), "initDo.txt");
}
