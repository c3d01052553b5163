// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/Reports.h"
#include "files/CourseFile.h"
#include "files/StockFile.h"
#include "platform/TextFile.h"
#include "reports/CourseCsv.h"
#include "reports/CourseReportTable.h"
#include "sheet/CourseCalculation.h"
#include "sheet/CourseSheet.h"
#include "sheet/CourseState.h"
#include "sheet/HitZoneInventory.h"

#include <gtest/gtest.h>

using namespace ostrelin;

namespace
{

using Lines = std::vector<std::string>;

// Left part of a target line in the course report: "[", 60 spaces, then the ten characters of "] -
// Cible ", 71 in all. The size checks in the tests catch a miscounted space here before it shows
// up as an unclear mismatch of whole lines.
const std::string CourseBox = "[" + std::string(60, ' ') + "] - Cible ";
const std::string StockBox = "[" + std::string(36, ' ') + "]     -    ";
const std::string Dashes74(74, '-');
const std::string Dashes179(179, '-');

// Fills an inventory by hand, so that the report can be tested without a calculation. Cell [0][0]
// holds the number of entries, and the pairs of diameter and count follow from row 1, hence the k
// + 1.
void SetInventory(HitZoneInventory& inventory, const std::vector<std::pair<int, int>>& rows)
{
    inventory = HitZoneInventory();
    inventory.rows[0][0] = static_cast<int>(rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k)
        inventory.rows[k + 1] = {rows[k].first, rows[k].second};
}

// The example course after a calculation with a comma as decimal separator.
CourseState CalculatedExample()
{
    CourseState state;
    // In a row the distance comes first and the hit zone second, then eight flags: free, kneeling
    // and standing position, wind, strong wind, slope, steep slope, light. Row 1 thus reads 35 m,
    // 40 mm, kneeling, wind.
    const std::string bytes = "||35||40||-||x||-||x||-||-||-||-||\r\n"
                              "||20||25||x||-||-||-||-||-||-||-||\r\n"
                              "||12||15||-||-||x||-||-||-||x||x||\r\n";
    LineReader reader = LineReader::OverBytes(bytes);
    FillCourseSheet(state.sheet, ReadCourseLines(reader));
    // EXPECT rather than ASSERT, because GoogleTest's fatal assertions need a function returning
    // void. After a refusal the failure is recorded and the state still goes back to the caller.
    EXPECT_TRUE(CalculateCourse(state, ',').accepted);
    return state;
}

} // namespace

// The report prints the inventory as it stands and does not recount the sheet: the cells hold hit
// zones 40, 25 and 15, yet the expected line shows the hand-set 40 twice and 25 once. Cell texts
// are trimmed.
TEST(CourseReport, HasTheHeadingTheInventoryAndTwoLinesPerTarget)
{
    EXPECT_EQ(CourseBox.size(), 71u);
    CourseState state;
    state.panel.classification = "Modéré";
    state.panel.troyerRating = "25,47";
    state.panel.nbCiblesTotal = "3";
    SetInventory(state.inventory, {{40, 2}, {25, 1}});
    TCourseSheet& sheet = state.sheet;
    sheet.setCell(col::HitZone, 2, "     40");
    sheet.setCell(col::Distance, 2, "     35");
    sheet.setCell(col::PosGenou, 2, "         x");
    sheet.setCell(col::Venteux, 2, "         x");
    sheet.setCell(col::HitZone, 4, "25");  // a hit zone without a distance is not listed
    sheet.setCell(col::Distance, 6, "20"); // a distance without a hit zone is
    sheet.setCell(col::PosLibre, 6, "X");  // an upper-case X adds no words
    sheet.setCell(col::HitZone, 7, "15");
    sheet.setCell(col::Distance, 7, "12");
    // Row 7 sets all eight flags to fix the order of the words and their separators: positions are
    // joined by a space, while the wind, slope and light texts come after " / ".
    for (const int column : {col::PosLibre, col::PosGenou, col::PosDebout, col::Venteux,
                             col::VenteuxPP, col::Denivele, col::DenivelePP, col::Luminosite})
        sheet.setCell(column, 7, " x ");
    // A target line without the light text keeps the space left after its last part, as in "Vent
    // gênant ". Every target is followed by a line of one space.
    EXPECT_EQ(CourseReportLines(state),
              (Lines{"Parcours : Modéré  -  Troyer Rating : 25,47",
                     "Nombre total de cibles à placer : 3", "{HZ 40mm : 2} {HZ 25mm : 1} ",
                     Dashes74, CourseBox + "40mm / à 35m / Position à genou / Vent gênant ", " ",
                     CourseBox + "mm / à 20m / ", " ",
                     CourseBox + "15mm / à 12m / Position libre Position à genou Position debout "
                                 "/ Vent gênant / Vent très gênant / Tir en dénivelé / Tir en "
                                 "dénivelé important / Zone sombre ou très lumineuse",
                     " "}));
}

// The inventory takes rows / 6 + 1 lines: 0 or 1 entries give one line, 6 give a full line plus an
// empty one, and 7 put the seventh entry on the second line.
TEST(CourseReport, SixInventoryEntriesToALine)
{
    const struct {
        int rows;
        Lines inventoryLines;
    } cases[] = {
        {0, {""}},
        {1, {"{HZ 45mm : 1} "}},
        {6,
         {"{HZ 45mm : 1} {HZ 44mm : 2} {HZ 43mm : 3} {HZ 42mm : 4} {HZ 41mm : 5} {HZ 40mm : 6} ",
          ""}},
        {7,
         {"{HZ 45mm : 1} {HZ 44mm : 2} {HZ 43mm : 3} {HZ 42mm : 4} {HZ 41mm : 5} {HZ 40mm : 6} ",
          "{HZ 39mm : 7} "}},
    };
    for (const auto& c : cases) {
        CourseState state;
        std::vector<std::pair<int, int>> rows;
        for (int k = 0; k < c.rows; ++k)
            rows.emplace_back(45 - k, k + 1);
        SetInventory(state.inventory, rows);
        Lines expected = {"Parcours :   -  Troyer Rating : ", "Nombre total de cibles à placer : "};
        expected.insert(expected.end(), c.inventoryLines.begin(), c.inventoryLines.end());
        expected.push_back(Dashes74);
        EXPECT_EQ(CourseReportLines(state), expected) << c.rows << " rows";
    }
}

// Here the panel and the inventory come from CalculateCourse instead of being typed in. The line
// ratings seen in the CSV test, 42,53, 22,22 and 55,56, have a mean of 40,10, in keeping with the
// 40,1 of the heading.
TEST(CourseReport, AfterACalculationOfTheExample)
{
    const CourseState state = CalculatedExample();
    EXPECT_EQ(
        CourseReportLines(state),
        (Lines{"Parcours : Très difficile  -  Troyer Rating : 40,1",
               "Nombre total de cibles à placer : 3", "{HZ 40mm : 1} {HZ 25mm : 1} {HZ 15mm : 1} ",
               Dashes74, CourseBox + "40mm / à 35m / Position à genou / Vent gênant ", " ",
               CourseBox + "25mm / à 20m / Position libre ", " ",
               CourseBox + "15mm / à 12m / Position debout / Tir en dénivelé important / "
                           "Zone sombre ou très lumineuse",
               " "}));
}

// A stock row needs both a name (column 1) and a hit zone (column 2) to be printed, so rows 2 and
// 3 are left out. Column 3 adds the reducer part when it holds more than spaces, as in row 5.
TEST(StockReport, FramesTheTargetsWithTheFileName)
{
    EXPECT_EQ(StockBox.size(), 48u);
    StockState state;
    state.lastStockFile = "/club/stock FT.stk";
    state.sheet.setCell(1, 1, " Renard ");
    state.sheet.setCell(2, 1, "40");
    state.sheet.setCell(3, 1, "   "); // only spaces: no reducer part
    state.sheet.setCell(1, 2, "Sans zone");
    state.sheet.setCell(2, 3, "40");
    state.sheet.setCell(1, 5, "Pie");
    state.sheet.setCell(2, 5, "35");
    state.sheet.setCell(3, 5, "15");
    EXPECT_EQ(
        StockReportLines(state),
        (Lines{Dashes179, "Fichier de gestion de stock : /club/stock FT.stk", Dashes179,
               StockBox + "Renard  =>  HZ : 40 mm", " ",
               StockBox + "Pie  =>  HZ : 35 mm avec réducteur de HZ : 15 mm", " ", Dashes179}));

    // Without a file or targets the frame stays whole: the closing rule directly follows the one
    // under the file name.
    const StockState empty;
    EXPECT_EQ(StockReportLines(empty),
              (Lines{Dashes179, "Fichier de gestion de stock : ", Dashes179, Dashes179}));
}

TEST(StockReport, AFileNameIsShownWithItsControlCharactersReplaced)
{
    // The report goes to a terminal, a printer and a PDF: an escape sequence or a byte that is
    // not UTF-8 in the name shows as U+FFFD.
    struct Case {
        const char* name;
        const char* shown;
    };
    // Splitting the literals ends a hex escape: in "\xFF" "b" the b would otherwise be read as a
    // further hex digit. Bytes C2 9B encode the single character U+009B and give one U+FFFD, while
    // CR and LF give one each.
    const Case cases[] = {
        {"/club/\x1B[2Jstock.stk", "/club/\uFFFD[2Jstock.stk"},
        {"/club/a\xFF"
         "b\r\n.stk",
         "/club/a\uFFFDb\uFFFD\uFFFD.stk"},
        {"/club/\xC2\x9B"
         "31m.stk",
         "/club/\uFFFD31m.stk"},
        {"/club/Forêt.stk", "/club/Forêt.stk"},
    };
    for (const Case& c : cases) {
        StockState state;
        state.lastStockFile = c.name;
        EXPECT_EQ(StockReportLines(state)[1],
                  std::string("Fichier de gestion de stock : ") + c.shown);
    }
}

// Every row has the heading's nine fields, an absent condition being an empty field; the last row
// leaves six empty between "Parcours" and the rating.
TEST(CourseCsv, OneRowPerRatedLineThenTheCourse)
{
    CourseState state = CalculatedExample();
    // A line with a distance but no hit zone is counted but not rated: no row.
    state.sheet.setCell(col::Distance, 10, "30");
    EXPECT_EQ(CourseCsvLines(state, ','),
              (Lines{
                  "Ligne;Hit Zone (mm);Distance (m);Position;Vent;Dénivelé;Luminosité;"
                  "Troyer Rating;Classe",
                  "1;40;35;Position à genou;Vent gênant;;;42,53;Très difficile",
                  "2;25;20;Position libre;;;;22,22;Modéré",
                  "3;15;12;Position debout;;Tir en dénivelé important;Zone sombre ou très "
                  "lumineuse;55,56;Très difficile",
                  "Parcours;;;;;;;40,1;Très difficile",
              }));
    // The separator is a semicolon, so a decimal comma needs no quotes. A semicolon or a quote in
    // the text does, with inner quotes doubled.
    EXPECT_EQ(CsvField("a;b"), "\"a;b\"");
    EXPECT_EQ(CsvField("dit \"x\""), "\"dit \"\"x\"\"\"");
    EXPECT_EQ(CsvField("40,1"), "40,1");
}

// Unlike the CSV, the table lists row 10, under its row number in the sheet and not as a fourth.
// The distance is added after the calculation, so the total of 3 and the class counts are still
// the calculated ones.
TEST(CourseReportTable, HeadingLinesAndResults)
{
    CourseState state = CalculatedExample();
    // A line with a distance but no hit zone is a target to place though it has no rating.
    state.sheet.setCell(col::Distance, 10, "30");
    const CourseReportTable table =
        MakeCourseReportTable(state, ',', "Club d'été", "/club/été.dat", "22/12/2026");
    EXPECT_EQ(table.title, "Parcours : Club d'été");
    EXPECT_EQ(table.fileLine, "Fichier : /club/été.dat");
    EXPECT_EQ(table.date, "22/12/2026");
    const std::vector<CourseLineCells> rows{
        {"1", "40", "35", "Position à genou", "Vent gênant", "", "", "42,53", "Très difficile"},
        {"2", "25", "20", "Position libre", "", "", "", "22,22", "Modéré"},
        {"3", "15", "12", "Position debout", "", "Tir en dénivelé important",
         "Zone sombre ou très lumineuse", "55,56", "Très difficile"},
        {"10", "", "30", "", "", "", "", "", ""},
    };
    EXPECT_EQ(table.rows, rows);
    EXPECT_EQ(table.results,
              "Troyer Rating du parcours : 40,1  -  Classe du parcours : Très difficile");
    EXPECT_EQ(table.notes,
              (Lines{"Nombre total de cibles à placer : 3  (Facile : 0, Modéré : 1, Difficile : "
                     "0, Très difficile : 2)",
                     "Cibles par diamètre de Hit Zone : 1 de 40 mm, 1 de 25 mm, 1 de 15 mm"}));
}

TEST(CourseReportTable, EmptyNamesAndResultsAndALongInventory)
{
    struct Case {
        const char* name;
        int diameters; // lines with a hit zone, one diameter each
        Lines notes;
    };
    const Case cases[] = {
        {"nothing",
         0,
         {"Nombre total de cibles à placer : -  (Facile : -, Modéré : -, Difficile : -, Très "
          "difficile : -)",
          "Cibles par diamètre de Hit Zone : -"}},
        // Eight diameters hold on one line, the ninth begins another.
        {"nine diameters",
         9,
         {"Nombre total de cibles à placer : -  (Facile : -, Modéré : -, Difficile : -, Très "
          "difficile : -)",
          "Cibles par diamètre de Hit Zone : 1 de 50 mm, 1 de 49 mm, 1 de 48 mm, 1 de 47 mm, 1 "
          "de 46 mm, 1 de 45 mm, 1 de 44 mm, 1 de 43 mm",
          "    1 de 42 mm"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CourseState state;
        for (int k = 0; k < c.diameters; ++k)
            state.sheet.setCell(col::HitZone, k + 1, std::to_string(50 - k));
        // No calculation runs here, so the inventory has to be built from the sheet before the
        // table reads it. Rows 1 to 9 hold 50 down to 42 mm. They have no distance, which is why
        // the table has notes but no rows.
        BuildHitZoneInventory(state.sheet, state.inventory);
        const CourseReportTable table = MakeCourseReportTable(state, ',', "", "", "01/01/2027");
        EXPECT_EQ(table.title, "Parcours");
        EXPECT_EQ(table.fileLine, "Fichier : parcours non enregistré");
        EXPECT_EQ(table.results, "Troyer Rating du parcours : -  -  Classe du parcours : -");
        EXPECT_TRUE(table.rows.empty());
        EXPECT_EQ(table.notes, c.notes);
    }
}
