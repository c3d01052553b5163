// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/Translation.h"
#include "rating/DifficultyClass.h"
#include "sheet/CourseState.h"
#include "text/Language.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace ostrelin
{
namespace
{

// Puts the language back as the other tests expect it.
class TranslationTest : public ::testing::Test
{
protected:
    // SetLanguage takes no object, so its effect outlasts the test that calls it. GoogleTest runs
    // TearDown even after a failed assertion, so a test that stops while English is set still
    // hands French on to the next one.
    void TearDown() override { SetLanguage(Language::French); }
};

TEST(Language, OfLocaleNames)
{
    // The part before the first "_", "-", "." or "@" decides, whatever its case: "FR_fr" is
    // French. It has to match whole, so "fry_NL" is not French. Other names count as English,
    // while an empty one gives no language at all.
    const struct {
        const char* name;
        std::optional<Language> language;
    } cases[] = {{"fr_FR.UTF-8", Language::French},  {"fr", Language::French},
                 {"fr_CA", Language::French},        {"fr-BE", Language::French},
                 {"fr.UTF-8", Language::French},     {"fr@euro", Language::French},
                 {"FR_fr", Language::French},        {"en_GB.UTF-8", Language::English},
                 {"de_DE.UTF-8", Language::English}, {"C", Language::English},
                 {"POSIX", Language::English},       {"C.UTF-8", Language::English},
                 {"fry_NL", Language::English},      {"", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(LanguageOfLocaleName(c.name), c.language) << c.name;
}

#ifdef _WIN32
// Windows has no setenv: an empty value removes the variable, as an empty one counts for none.
int setenv(const char* name, const char* value, int)
{
    return _putenv_s(name, value);
}
int unsetenv(const char* name)
{
    return _putenv_s(name, "");
}
#endif

// The first variable that is not empty decides, in the order LANGUAGE, LC_ALL, LC_MESSAGES, LANG.
// "C" counts as a value too: in the last row it ends the search with English before LANG's French
// is reached.
TEST(Language, FromTheEnvironmentInTheOrderOfItsVariables)
{
    const struct {
        const char* language;
        const char* all;
        const char* messages;
        const char* lang;
        Language expected;
    } cases[] = {
        {"", "", "", "fr_FR.UTF-8", Language::French},
        {"", "", "en_GB.UTF-8", "fr_FR.UTF-8", Language::English},
        {"", "fr_BE.UTF-8", "en_GB.UTF-8", "en_GB.UTF-8", Language::French},
        {"en:fr", "fr_FR.UTF-8", "", "", Language::English},
        {"fr:en", "C.UTF-8", "", "", Language::French},
        {"", "", "", "", Language::English},
        {"", "C", "", "fr_FR.UTF-8", Language::English},
    };
    for (const auto& c : cases) {
        // The 1 asks for overwriting. Without it a variable would keep the value the row before
        // gave it, and each row must set all four.
        setenv("LANGUAGE", c.language, 1);
        setenv("LC_ALL", c.all, 1);
        setenv("LC_MESSAGES", c.messages, 1);
        setenv("LANG", c.lang, 1);
        EXPECT_EQ(LanguageFromEnvironment(), c.expected)
            << c.language << "|" << c.all << "|" << c.messages << "|" << c.lang;
    }
    // The last row leaves LC_ALL at "C", which code run later in the same process would otherwise
    // see.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        unsetenv(name);
}

TEST(Language, Codes)
{
    for (const Language language : {Language::French, Language::English})
        EXPECT_EQ(LanguageFromCode(LanguageCode(language)), language);
    // An unknown code gives no language, unlike a locale name, where "de_DE.UTF-8" falls back to
    // English.
    EXPECT_EQ(LanguageFromCode("de"), std::nullopt);
    EXPECT_EQ(LanguageFromCode(""), std::nullopt);
}

TEST(FormatText, PlaceholdersInAnyOrder)
{
    EXPECT_EQ(FormatText("Ligne %1 : %2", {"7", "x"}), "Ligne 7 : x");
    // The arguments are those of the line above. Only the pattern changes their order, so a
    // translation can move them without a change in the caller.
    EXPECT_EQ(FormatText("%2 of line %1", {"7", "x"}), "x of line 7");
    EXPECT_EQ(FormatText("%1%1", {"ab"}), "abab");
    // A % that names no argument stays, and an argument's own % is not read again.
    EXPECT_EQ(FormatText("100 % ; %3 ; %", {"%2", "y"}), "100 % ; %3 ; %");
    // Replacing %1 and then %2 over the whole text would give "y y" here.
    EXPECT_EQ(FormatText("%1 %2", {"%2", "y"}), "%2 y");
}

TEST_F(TranslationTest, FrenchIsTheCodesTextAndEnglishComesFromTheCatalogue)
{
    const char* french = FrenchClassName(TDifficultyClass::Modere);
    // Both sides are character pointers, so EXPECT_EQ compares addresses: in French the pointer
    // passed in comes back. The contents are compared with EXPECT_STREQ below.
    EXPECT_EQ(Translated(french), french); // the very same text, byte for byte
    SetLanguage(Language::English);
    EXPECT_STREQ(Translated(french), "Moderate");
    EXPECT_EQ(ClassName(TDifficultyClass::TresDifficile), "Very difficult");
    // The language given as argument wins over the one set, which is still English here.
    EXPECT_STREQ(TranslatedInto(Language::French, french), "Modéré");
    // A text the catalogue does not hold is given as it is.
    EXPECT_STREQ(Translated("Texte inconnu du catalogue"), "Texte inconnu du catalogue");
}

TEST_F(TranslationTest, ResultsShownInTheNewLanguageKeepTheirDigits)
{
    CourseState state;
    state.sheet.setCell(col::Rating, 1, "35,31");
    state.sheet.setCell(col::Rating, 3, "40");
    state.panel.troyerRating = "37,66";
    state.panel.classification = "Difficile";
    SetLanguage(Language::English);
    // The new language is not passed, so SetLanguage has to come first. The arguments tell what
    // the results are still written in, then the old and the new decimal separator: "35,31"
    // becomes "35.31", and the digits are not computed again.
    ShowResultsInLanguage(state, Language::French, ',', '.');
    EXPECT_EQ(state.sheet.cell(col::Rating, 1), "35.31");
    // A row without a rating stays empty, and "40" has no separator to change.
    EXPECT_EQ(state.sheet.cell(col::Rating, 2), "");
    EXPECT_EQ(state.sheet.cell(col::Rating, 3), "40");
    EXPECT_EQ(state.panel.troyerRating, "37.66");
    EXPECT_EQ(state.panel.classification, "Difficult");

    SetLanguage(Language::French);
    ShowResultsInLanguage(state, Language::English, '.', ',');
    EXPECT_EQ(state.sheet.cell(col::Rating, 1), "35,31");
    EXPECT_EQ(state.panel.troyerRating, "37,66");
    EXPECT_EQ(state.panel.classification, "Difficile");

    // The same separator in both languages (a locale's own): only the class changes.
    state.panel.classification = "Sans objet";
    // The panel's rating is still "37,66" from the switch back to French, so it shows whether
    // equal separators leave it alone.
    SetLanguage(Language::English);
    ShowResultsInLanguage(state, Language::French, ',', ',');
    EXPECT_EQ(state.panel.troyerRating, "37,66");
    EXPECT_EQ(state.panel.classification, "Not applicable");
}

} // namespace
} // namespace ostrelin
