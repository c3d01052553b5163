// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/CourseCalculation.h"
#include "rating/Conversion.h"
#include "sheet/CellText.h"
#include "sheet/CourseState.h"

#include "LanguageScope.h"
#include "SheetFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ostrelin
{
namespace
{

using testing::LanguageScope;
using testing::LineText;
using testing::PutFreeTarget;
using testing::PutTarget;

// The full texts, written out once here with their carriage returns.
const std::string kWholeNumbers = "\r\rEntrez uniquement des valeurs entières.";
// This string and kWholeNumbers must stay above kMessages: objects of one source file are
// constructed in the order they are written, and the table copies both while it is being built.
const std::string kLowerCase = "\"x\" doit être saisi en minuscule.";

const std::string kMessages[7] = {
    "",
    "Erreur de saisie ligne n° 7 :\r\r"
    "La diamètre de la Hit Zone (en mm) doit être compris entre 10 et 45." +
        kWholeNumbers,
    "Erreur de saisie ligne n° 7 :\r\r"
    "La distance de la cible (en m) doit être comprise entre 7 et 50." +
        kWholeNumbers,
    "Erreur de saisie ligne n° 7 :\r\r"
    "Vous devez cocher obligatoirement avec un \"x\" une et une seule position de tir.\r\r" +
        kLowerCase,
    "Erreur de saisie ligne n° 7 :\r\r"
    "Pour paramétrer le vent, vous devez :\r"
    "- ne rien cocher si le vent n'est pas gênant,\r"
    "- cocher d'un x \"Venteux\" si le vent n'est gênant qu'à grandes distances de tir et la "
    "position de tir reste stable,\r"
    "- cocher d'un x \"Venteux++\" si le vent est gêant à toutes les distances de tir et la "
    "position de tir devient instable,\r"
    "- dans tous les cas, il ne peut y avoir qu'une seule case cochée pour le vent (ou aucune "
    "case).\r\r" +
        kLowerCase,
    "Erreur de saisie ligne n° 7 :\r\r"
    "Pour paramétrer le tir en dénivelé, vous devez :\r"
    "- ne rien cocher si le dénivelé n'est pas suffisamment significatif,\r"
    "- cocher d'un x \"Dénivelé\" si le dénivelé est significatif,\r"
    "- cocher d'un x \"Dénivelé++\" si le dénivelé est très important,\r"
    "- dans tous les cas, il ne peut y avoir qu'une seule case cochée pour le dénivelé (ou "
    "aucune case).\r\r" +
        kLowerCase,
    "Erreur de saisie ligne n° 7 :\r\r"
    "Pour paramétrer le tir en condition de luminosité particulière, vous devez :\r"
    "- ne rien cocher si la luminosité est normale,\r"
    "- cocher d'un x \"Luminosité\" si la cible est dans une zone sombre ou très lumineuse."
    "\r\r\r" +
        kLowerCase,
};

// A line 7 that fails with each code, and the column that must take the focus.
struct Refusal {
    int code;
    int focusColumn;
    // A plain function pointer is enough because the lambdas below capture nothing; they write to
    // the sheet they are given.
    void (*fill)(TCourseSheet&);
};

// Each entry breaks one rule and keeps the others, so the code cannot come from another fault. The
// wind entry, for instance, marks 3 as its one firing position and then both 6 and 7. When a group
// of columns is at fault, the focus goes to its first column: 6 for wind, 8 for slope.
const Refusal kRefusals[] = {
    {1, 1, [](TCourseSheet& s) { PutFreeTarget(s, 7, "46", "20"); }},
    {2, 2, [](TCourseSheet& s) { PutFreeTarget(s, 7, "20", "60"); }},
    {3, 3, [](TCourseSheet& s) { PutTarget(s, 7, "20", "20", {}); }},
    {4, 6,
     [](TCourseSheet& s) {
         PutTarget(s, 7, "20", "20", {3, 6, 7});
     }},
    {5, 8,
     [](TCourseSheet& s) {
         PutTarget(s, 7, "20", "20", {3, 8, 9});
     }},
    {6, 10,
     [](TCourseSheet& s) {
         PutFreeTarget(s, 7, "20", "20");
         // A capital X is neither blank nor a mark, so the cell is faulty even though it is the
         // only one filled in its group.
         s.setCell(col::Luminosite, 7, "X");
     }},
};

// Tests the two lookup functions by themselves first, then the same code, column and message as
// CalculateCourse reports them for a sheet with that fault.
TEST(CourseCalculationTest, RefusalMessagesAndFocusColumns)
{
    for (const Refusal& r : kRefusals) {
        SCOPED_TRACE(r.code);
        EXPECT_EQ(RefusalMessage(r.code, 7), kMessages[r.code]);
        EXPECT_EQ(FocusColumnForCode(r.code), r.focusColumn);

        CourseState state;
        PutFreeTarget(state.sheet, 2, "40", "20"); // a correct line before it
        r.fill(state.sheet);
        const CalculationOutcome outcome = CalculateCourse(state, ',');
        EXPECT_FALSE(outcome.accepted);
        EXPECT_EQ(outcome.line, 7);
        EXPECT_EQ(outcome.code, r.code);
        EXPECT_EQ(outcome.focusColumn, r.focusColumn);
        EXPECT_EQ(outcome.message, kMessages[r.code]);
        // No line is rated, not even the correct one before it.
        EXPECT_EQ(state.sheet.cell(col::Rating, 2), "     ");
        // Empty text, not "0": a refused sheet shows no totals, whereas an accepted sheet without
        // targets shows zeros.
        EXPECT_EQ(state.panel.troyerRating, "");
        EXPECT_EQ(state.panel.nbCiblesTotal, "");
    }
    // The only line breaks are carriage returns.
    for (int code = 1; code <= 6; ++code) {
        EXPECT_EQ(RefusalMessage(code, 12).find('\n'), std::string::npos);
    }
    EXPECT_TRUE(RefusalMessage(2, 12).starts_with("Erreur de saisie ligne n° 12 :\r\rLa distance"));
}

// The refused line's message is said in the language in use; the line and the column that takes
// the focus are the same in both.
TEST(CourseCalculationTest, TheRefusedLinesMessageInEachLanguage)
{
    // The entries refer to kRefusals instead of copying it, so the fill and the focus column are
    // shared by both languages and only the expected message differs.
    const struct {
        Language language;
        const Refusal& refusal;
        std::string message;
    } cases[] = {
        {Language::French, kRefusals[1], kMessages[2]},
        {Language::English, kRefusals[1],
         "Input error on line 7:\r\r"
         "The target distance (in m) must be between 7 and 50.\r\r"
         "Enter whole numbers only."},
        {Language::French, kRefusals[5], kMessages[6]},
        {Language::English, kRefusals[5],
         "Input error on line 7:\r\r"
         "To set a shot in unusual light, you must:\r"
         "- mark nothing if the light is normal,\r"
         "- mark \"Light\" with an x if the target is in a dark or very bright spot.\r\r\r"
         "\"x\" must be typed in lower case."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(LanguageCode(c.language));
        // Opened before the calculation because the message is composed during that call, and
        // closed at the end of each pass so that the next case starts afresh.
        const LanguageScope language(c.language);
        CourseState state;
        c.refusal.fill(state.sheet);
        const CalculationOutcome outcome = CalculateCourse(state, ',');
        EXPECT_FALSE(outcome.accepted);
        EXPECT_EQ(outcome.line, 7);
        EXPECT_EQ(outcome.focusColumn, c.refusal.focusColumn);
        EXPECT_EQ(outcome.message, c.message);
    }
}

// Each line of every refusal has its English, laid out on the same lines as the French.
TEST(CourseCalculationTest, EnglishRefusalsKeepTheFrenchLayoutWithNoFrenchLeft)
{
    // Splits at carriage returns and keeps the empty lines: "a\r\rb" gives "a", "" and "b". The
    // list starts with one empty part, so there is always a last part to append to.
    const auto lines = [](const std::string& message) {
        std::vector<std::string> parts(1);
        for (const char c : message) {
            if (c == '\r')
                parts.emplace_back();
            else
                parts.back().push_back(c);
        }
        return parts;
    };
    for (int code = 1; code <= 6; ++code) {
        SCOPED_TRACE(code);
        // Must be read before the English scope opens, or both lists would hold the same language.
        const std::vector<std::string> french = lines(RefusalMessage(code, 12));
        const LanguageScope english(Language::English);
        const std::vector<std::string> translated = lines(RefusalMessage(code, 12));
        // An ASSERT, because the loop below indexes the translated lines by the number of French
        // ones.
        ASSERT_EQ(translated.size(), french.size());
        EXPECT_EQ(translated[0], "Input error on line 12:");
        for (std::size_t k = 0; k < french.size(); ++k) {
            // Blank lines must fall at the same places in both languages, and a line with text
            // must differ from its French, which catches one left untranslated.
            EXPECT_EQ(translated[k].empty(), french[k].empty()) << french[k];
            if (!french[k].empty()) {
                EXPECT_NE(translated[k], french[k]);
            }
        }
    }
}

TEST(CourseCalculationTest, OnlyTheFirstFaultyLineIsReported)
{
    CourseState state;
    PutFreeTarget(state.sheet, 1, "20", "20");
    PutTarget(state.sheet, 3, "20", "20", {3, 4});
    PutFreeTarget(state.sheet, 8, "5", "20");
    state.inventory.rows[0] = {1, 0};
    state.inventory.rows[1] = {33, 4};
    // Copied after the rows are set, so the comparison below shows that a refusal neither clears
    // nor rebuilds the table.
    const HitZoneInventory previous = state.inventory;

    const CalculationOutcome outcome = CalculateCourse(state, ',');
    EXPECT_FALSE(outcome.accepted);
    EXPECT_EQ(outcome.line, 3);
    EXPECT_EQ(outcome.focusColumn, 3);
    // Refused: the panel stays blank, the inventory keeps its last table, and the result
    // commands are enabled anyway since hit zones are filled; the sheet is padded.
    ResultsPanel blank;
    blank.resultCommandsEnabled = true;
    EXPECT_EQ(state.panel, blank);
    EXPECT_EQ(state.inventory, previous);
    EXPECT_EQ(state.sheet.cell(col::HitZone, 8), "     5");
    EXPECT_EQ(state.sheet.cell(col::PosLibre, 3), "         x");
}

TEST(CourseCalculationTest, EmptySheet)
{
    CourseState state;
    // The old inventory rows and the white text are put there to be replaced; from a fresh state
    // the checks could not tell a reset from a field left alone.
    state.inventory.rows[0] = {1, 0};
    state.inventory.rows[1] = {33, 4};
    state.panel.troyerRatingTextColour = colours::White;
    const CalculationOutcome outcome = CalculateCourse(state, ',');
    EXPECT_TRUE(outcome.accepted);
    EXPECT_EQ(outcome.message, "");
    EXPECT_EQ(state.panel.nbCiblesTotal, "0");
    EXPECT_EQ(state.panel.nbFacile, "0");
    EXPECT_EQ(state.panel.nbModere, "0");
    EXPECT_EQ(state.panel.nbDifficile, "0");
    EXPECT_EQ(state.panel.nbTresDifficile, "0");
    EXPECT_EQ(state.panel.troyerRating, "0");
    EXPECT_EQ(state.panel.classification, "Sans objet");
    EXPECT_EQ(state.panel.troyerRatingBackground, colours::White);
    EXPECT_EQ(state.panel.classificationBackground, colours::White);
    EXPECT_EQ(state.panel.troyerRatingTextColour, colours::Black);
    EXPECT_EQ(state.panel.classificationTextColour, colours::Black);
    EXPECT_FALSE(state.panel.resultCommandsEnabled);
    EXPECT_EQ(state.inventory, HitZoneInventory());
    // Every line is padded, even the empty ones: five spaces in columns 1, 2 and 11 and nine in
    // columns 3 to 10, as PaddingWidth gives them.
    for (int line = 1; line <= 50; ++line) {
        EXPECT_EQ(LineText(state.sheet, line), "     |     |         |         |         |"
                                               "         |         |         |         |"
                                               "         |     ");
    }
}

TEST(CourseCalculationTest, AcceptedSheetFillsRatingsPanelAndInventory)
{
    CourseState state;
    PutFreeTarget(state.sheet, 1, "40", "45");              // 35.3125
    PutFreeTarget(state.sheet, 2, "16", "9");               // 15.625
    PutFreeTarget(state.sheet, 4, "10", "7");               // 19.44
    PutTarget(state.sheet, 5, "20", "30", {col::PosGenou}); // 62.5
    const CalculationOutcome outcome = CalculateCourse(state, ',');
    ASSERT_TRUE(outcome.accepted);
    EXPECT_EQ(state.sheet.cell(col::Rating, 1), "     35,31");
    // The rating is exactly 15.625, and the tie is shown as 15,62, not 15,63.
    EXPECT_EQ(state.sheet.cell(col::Rating, 2), "     15,62");
    EXPECT_EQ(state.sheet.cell(col::Rating, 3), "     ");
    EXPECT_EQ(state.sheet.cell(col::Rating, 4), "     19,44");
    EXPECT_EQ(state.sheet.cell(col::Rating, 5), "     62,5");
    EXPECT_EQ(state.panel.nbCiblesTotal, "4");
    EXPECT_EQ(state.panel.nbFacile, "2");
    EXPECT_EQ(state.panel.nbModere, "0");
    EXPECT_EQ(state.panel.nbDifficile, "1");
    EXPECT_EQ(state.panel.nbTresDifficile, "1");
    // The mean of the unrounded ratings: (35.3125 + 15.625 + 19.444... + 62.5) / 4.
    EXPECT_EQ(state.panel.troyerRating, "33,22");
    EXPECT_EQ(state.panel.classification, "Difficile");
    EXPECT_EQ(state.panel.troyerRatingBackground, 40434u);
    EXPECT_TRUE(state.panel.resultCommandsEnabled);
    ASSERT_EQ(state.inventory.count(), 4);
    EXPECT_EQ(state.inventory.diameter(1), 40);
    EXPECT_EQ(state.inventory.diameter(4), 10);
}

TEST(CourseCalculationTest, MeanOfUnroundedRatingsAndItsClass)
{
    // 15.625 and 46.875 are shown 15.62 and 46.87, but the course mean is 31.25.
    CourseState state;
    PutFreeTarget(state.sheet, 1, "16", "9");
    // The same hit zone at three times the distance rates three times as high, 3 x 15.625 =
    // 46.875, and the mean is 62.5 / 2 = 31.25.
    PutFreeTarget(state.sheet, 2, "16", "27");
    ASSERT_TRUE(CalculateCourse(state, '.').accepted);
    EXPECT_EQ(state.panel.troyerRating, "31.25");
    EXPECT_EQ(state.panel.classification, "Difficile");

    // 35.3125 and 15.625 give 25.46875, shown 25.47, "Modéré".
    state = CourseState();
    PutFreeTarget(state.sheet, 1, "40", "45");
    PutFreeTarget(state.sheet, 2, "16", "9");
    ASSERT_TRUE(CalculateCourse(state, '.').accepted);
    EXPECT_EQ(state.panel.troyerRating, "25.47");
    EXPECT_EQ(state.panel.classification, "Modéré");

    // A very difficult course: white text on red in both fields.
    state = CourseState();
    PutTarget(state.sheet, 1, "10", "50",
              {col::PosDebout, col::VenteuxPP, col::DenivelePP, col::Luminosite});
    ASSERT_TRUE(CalculateCourse(state, '.').accepted);
    EXPECT_EQ(state.panel.troyerRating, "434.72");
    EXPECT_EQ(state.panel.classification, "Très difficile");
    EXPECT_EQ(state.panel.troyerRatingBackground, 3947775u);
    EXPECT_EQ(state.panel.classificationBackground, 3947775u);
    EXPECT_EQ(state.panel.troyerRatingTextColour, colours::White);
    EXPECT_EQ(state.panel.classificationTextColour, colours::White);
}

TEST(CourseCalculationTest, DistanceWithoutHitZoneIsCountedButNotRated)
{
    CourseState state;
    PutFreeTarget(state.sheet, 1, "16", "9");
    PutTarget(state.sheet, 2, "", "30", {3, 4, 5}); // would be faulty, but is never examined
    ASSERT_TRUE(CalculateCourse(state, ',').accepted);
    // The total counts the lines with a distance, while the class counts and the mean take only
    // the rated ones. Here that is 2 targets but 1 rating.
    EXPECT_EQ(state.panel.nbCiblesTotal, "2");
    EXPECT_EQ(state.panel.nbFacile, "1");
    EXPECT_EQ(state.sheet.cell(col::Rating, 2), "     ");
    // Divided by one rated line, not by the two counted; a division by two would show about 7,81.
    EXPECT_EQ(state.panel.troyerRating, "15,62");
}

TEST(CourseCalculationTest, HitZoneWithoutDistanceEnablesTheCommandsOnly)
{
    CourseState state;
    // With no distance on any line there is nothing to examine, so the two position marks cause no
    // refusal and the panel reads as for an empty sheet.
    PutTarget(state.sheet, 30, "25", "", {3, 4}); // would be faulty, but is never examined
    ASSERT_TRUE(CalculateCourse(state, ',').accepted);
    EXPECT_EQ(state.panel.nbCiblesTotal, "0");
    EXPECT_EQ(state.panel.troyerRating, "0");
    EXPECT_EQ(state.panel.classification, "Sans objet");
    EXPECT_EQ(state.sheet.cell(col::Rating, 30), "     ");
    // The commands depend on a hit zone being filled, not on a target being counted, so they are
    // enabled beside a total of 0.
    EXPECT_TRUE(state.panel.resultCommandsEnabled);
    // It is counted in the inventory all the same.
    ASSERT_EQ(state.inventory.count(), 1);
    EXPECT_EQ(state.inventory.diameter(1), 25);
}

TEST(CourseCalculationTest, InventoryConversionErrorEndsTheCommand)
{
    // Only a line without a distance can bring a bad hit zone that far.
    CourseState state;
    PutFreeTarget(state.sheet, 1, "16", "9");
    // "4a" would be refused as code 1 if the line had a distance. Without one it is skipped by the
    // examination and first converted when the inventory is built, where StrToInt's exception ends
    // the calculation.
    state.sheet.setCell(col::HitZone, 2, "4a");
    try {
        CalculateCourse(state, ',');
        ADD_FAILURE() << "no error";
    } catch (const ConversionError& e) {
        EXPECT_EQ(std::string(e.what()), "'4a' n'est pas une valeur entière correcte");
    }
    // What was done stays done; the commands and the padding did not run.
    EXPECT_EQ(state.sheet.cell(col::Rating, 1), "15,62");
    EXPECT_EQ(state.panel.troyerRating, "15,62");
    EXPECT_EQ(state.inventory.count(), 0);
    EXPECT_FALSE(state.panel.resultCommandsEnabled);
    // Still bare, as is the rating above: padding comes after the inventory, so the exception
    // leaves the cells as typed.
    EXPECT_EQ(state.sheet.cell(col::HitZone, 1), "16");
}

TEST(CourseCalculationTest, PaddedLinesRateLikeBareOnesAndRunsRepeat)
{
    CourseState bare;
    PutTarget(bare.sheet, 1, "12", "9",
              {col::PosGenou, col::Venteux, col::Denivele, col::Luminosite});
    // The leading zeros stay in the cells and the line is accepted: 045 and 07 are read as 45 and
    // 7.
    PutFreeTarget(bare.sheet, 3, "045", "07");
    // Copied before any calculation, so the two states differ only by the padding applied next.
    CourseState padded = bare;
    PadSheetCells(padded.sheet);

    ASSERT_TRUE(CalculateCourse(bare, ',').accepted);
    ASSERT_TRUE(CalculateCourse(padded, ',').accepted);
    // Whole sheets are compared: padding the bare sheet at the end of its run must give the same
    // cells as padding it beforehand.
    EXPECT_EQ(bare.sheet, padded.sheet);
    EXPECT_EQ(bare.panel, padded.panel);
    EXPECT_EQ(bare.sheet.cell(col::Rating, 1), "     46,88");
    EXPECT_EQ(bare.sheet.cell(col::Rating, 3), "     4,32");

    // The second run starts from padded cells and ratings already filled in, and none of these may
    // alter the result.
    const CourseState first = bare;
    ASSERT_TRUE(CalculateCourse(bare, ',').accepted);
    EXPECT_EQ(bare.sheet, first.sheet);
    EXPECT_EQ(bare.panel, first.panel);
    EXPECT_EQ(bare.inventory, first.inventory);
}

TEST(CourseCalculationTest, LinesAfterTheLastDistanceAreNotExamined)
{
    CourseState state;
    PutFreeTarget(state.sheet, 10, "20", "20");
    // 99 is above the limit of 45 but is still a number, so building the inventory can convert it;
    // a text such as "4a" would end the command with an exception instead.
    state.sheet.setCell(col::HitZone, 11, "99"); // faulty, but no distance
    state.sheet.setCell(col::PosLibre, 11, "X");
    const CalculationOutcome outcome = CalculateCourse(state, ',');
    EXPECT_TRUE(outcome.accepted);
    EXPECT_EQ(state.panel.nbCiblesTotal, "1");
}

} // namespace
} // namespace ostrelin
