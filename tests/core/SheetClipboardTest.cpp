// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/SheetClipboard.h"
#include "files/StockFile.h"
#include "sheet/CourseSheet.h"
#include "sheet/SheetChangeTracker.h"
#include "sheet/SheetLines.h"
#include "sheet/UndoHistory.h"

#include "LanguageScope.h"

#include <gtest/gtest.h>

namespace ostrelin
{
namespace
{

using testing::LanguageScope;

// Where a paste into the course sheet may land: up to the light column and the last line. The
// rating column lies just beyond, so pasted text cannot overwrite a rating. The function supplies
// the column headings that the messages quote.
PasteArea CourseArea()
{
    return {col::Luminosite, TCourseSheet::Lines, [](int column) { return ColumnHeading(column); }};
}

TEST(SheetClipboard, ReadsWhatSpreadsheetsPutOnTheClipboard)
{
    struct Case {
        const char* name;
        std::string_view text;
        TextRows rows;
    };
    // A line end closes a row and opens none, so the final LF adds no empty row, while an empty
    // line in the middle is a row of one empty cell. Quotes have a meaning only when they open the
    // cell: there, tabs and line breaks belong to the text and a doubled quote stands for one. In
    // 12 "x" they are plain characters.
    const Case cases[] = {
        {"two rows ended by LF, as Calc copies them",
         "25\t30\t\tx\n40\t12\n",
         {{"25", "30", "", "x"}, {"40", "12"}}},
        {"CR LF and no end on the last row", "1\t2\r\n3\t4", {{"1", "2"}, {"3", "4"}}},
        {"empty cells at both ends", "\t\t\n", {{"", "", ""}}},
        {"a quoted cell holding a tab, a line break and a quote",
         "\"a\tb\nc \"\"d\"\"\"\t5\n",
         {{"a\tb\nc \"d\"", "5"}}},
        {"a quote inside a cell is kept as it is", "12 \"x\"\t3\n", {{"12 \"x\"", "3"}}},
        {"an empty row in the middle", "1\n\n2\n", {{"1"}, {""}, {"2"}}},
        {"nothing", "", {}},
    };
    // The second check compares rows and not text, because the copy need not use the same line
    // ends or quoting as the source. It does require that a cell holding a tab, a line break or a
    // quote is quoted again on the way out.
    for (const Case& c : cases) {
        EXPECT_EQ(ParseTabSeparated(c.text), c.rows) << c.name;
        // What the program copies reads back the same.
        EXPECT_EQ(ParseTabSeparated(ToTabSeparated(c.rows)), c.rows) << c.name;
    }
}

TEST(SheetClipboard, CopiesTrimmedCellsOfTheRange)
{
    TCourseSheet sheet;
    sheet.setCell(col::HitZone, 2, "   25");
    sheet.setCell(col::Distance, 2, "30   ");
    sheet.setCell(col::HitZone, 3, " 40 ");
    // The range is given as first column, first line, last column, last line. An empty cell keeps
    // its tab, so both rows come out three cells wide and paste back into the same columns.
    EXPECT_EQ(ToTabSeparated(CopiedCells(sheet, col::HitZone, 2, col::PosLibre, 3)),
              "25\t30\t\n40\t\t\n");
}

TEST(SheetClipboard, PasteFitsTheAreaAndSaysWhatWasLeftOut)
{
    const PastePlan inside = PlanPaste({{"25", "30"}, {"40", "12"}}, col::HitZone, 1, CourseArea());
    EXPECT_TRUE(inside.refusal.empty());
    EXPECT_TRUE(inside.leftOut.empty());
    ASSERT_EQ(inside.cells.size(), 4u);
    EXPECT_EQ(inside.cells[3].column, col::Distance);
    EXPECT_EQ(inside.cells[3].row, 2);
    EXPECT_EQ(inside.cells[3].text, "12");

    // Three rows from line 49: the third falls beyond line 50; a block from the light column
    // would reach the rating column, which is left out (an empty cell there is not counted).
    const PastePlan edge =
        PlanPaste({{"x", "9"}, {"x", ""}, {"x", "1"}}, col::Luminosite, 49, CourseArea());
    EXPECT_TRUE(edge.refusal.empty());
    ASSERT_EQ(edge.cells.size(), 2u);
    EXPECT_EQ(edge.leftOut, "Une partie du texte collé n'a pas trouvé de place et a été laissée "
                            "de côté : 1 ligne(s) au-delà de la ligne 50, 1 cellule(s) au-delà de "
                            "la colonne 10 (" +
                                std::string(ColumnHeading(col::Luminosite)) + ").");
}

// What a paste left out is said in the language in use, for lines, cells or both beyond the
// sheet; the column is named by its heading in that language.
TEST(SheetClipboard, WhatWasLeftOutInEachLanguage)
{
    const TextRows lines = {{"x"}, {"x"}, {"x"}};
    const TextRows cells = {{"x", "9", "8"}};
    const TextRows both = {{"x", "9"}, {"x"}, {"x"}};
    const struct {
        Language language;
        const TextRows& rows;
        const char* message;
    } cases[] = {
        {Language::French, lines,
         "Une partie du texte collé n'a pas trouvé de place et a été laissée de côté : 1 "
         "ligne(s) au-delà de la ligne 50."},
        {Language::French, cells,
         "Une partie du texte collé n'a pas trouvé de place et a été laissée de côté : 2 "
         "cellule(s) au-delà de la colonne 10 (Luminosité)."},
        {Language::French, both,
         "Une partie du texte collé n'a pas trouvé de place et a été laissée de côté : 1 "
         "ligne(s) au-delà de la ligne 50, 1 cellule(s) au-delà de la colonne 10 (Luminosité)."},
        {Language::English, lines,
         "Part of the pasted text found no room and was left out: 1 line(s) beyond line 50."},
        {Language::English, cells,
         "Part of the pasted text found no room and was left out: 2 cell(s) beyond column 10 "
         "(Light)."},
        {Language::English, both,
         "Part of the pasted text found no room and was left out: 1 line(s) beyond line 50, 1 "
         "cell(s) beyond column 10 (Light)."},
    };
    for (const auto& c : cases) {
        // The plan carries finished wording, heading included, so the language must be set before
        // PlanPaste is called. The same column is then named "Luminosité" or "Light".
        const LanguageScope language(c.language);
        const PastePlan plan = PlanPaste(c.rows, col::Luminosite, 49, CourseArea());
        EXPECT_EQ(plan.refusal, "");
        EXPECT_EQ(plan.leftOut, c.message);
    }
}

// A refused paste in English names the line, the column and the character in English.
TEST(SheetClipboard, RefusalsInEnglish)
{
    const LanguageScope english(Language::English);
    EXPECT_EQ(PlanPaste({{"25", "30"}, {"40", "2|5"}}, col::HitZone, 7, CourseArea()).refusal,
              "Cannot paste: the text meant for the cell at line 8, column 2 (Distance (m)) "
              "contains the character “|”. Nothing was pasted.");
    // An escape character has nothing to show between quotation marks, so it is named by its
    // decimal code: hexadecimal 1B is 27.
    EXPECT_EQ(PlanPaste({{"\x1B[31m"}}, col::Luminosite, 3, CourseArea()).refusal,
              "Cannot paste: the text meant for the cell at line 3, column 10 (Light) contains "
              "the control character with code 27. Nothing was pasted.");
    // A text that is too large is refused as a whole, so the message can name only the cell where
    // the paste would start.
    EXPECT_EQ(
        PlanPasteText(std::string(MaxPastedBytes + 1, '\t'), col::HitZone, 3, CourseArea()).refusal,
        "Cannot paste: the text to paste from the cell at line 3, column 1 (Hit zone (mm)) "
        "is over 1 MB, the largest size a paste takes. Nothing was pasted.");
    EXPECT_EQ(InsertRefusedMessage(),
              "Cannot insert a line: the last line of the table is not empty.");
}

TEST(SheetClipboard, AnUnstorableTextRefusesTheWholePaste)
{
    struct Case {
        std::string text;
        const char* named;
    };
    using namespace std::string_literals;
    // In "Łódź" both Ł and ź cannot be stored, and the message names the first. The s suffix keeps
    // the zero byte, at which a plain literal would be cut, and the "5" is added apart so that it
    // is not read as part of the octal escape. The bytes C2 85 are one UTF-8 character with code
    // 133, so the check works on characters and not on bytes.
    const Case cases[] = {
        {"2|5", "« | »"},
        {"Łódź", "« Ł »"},
        {"2\x1A", "Ctrl-Z (code 26)"},
        // Control characters other than tab and the line ends, which a course never holds.
        {"2\0"s + "5", "caractère de contrôle de code 0"},
        {"\x1B[31m", "caractère de contrôle de code 27"},
        {"25\x7F", "caractère de contrôle de code 127"},
        {"25\xC2\x85", "caractère de contrôle de code 133"},
    };
    for (const Case& c : cases) {
        // The three other cells are valid. They are there to show that one bad cell empties the
        // whole plan, so that a paste is never applied by halves.
        const PastePlan plan =
            PlanPaste({{"25", "30"}, {"40", c.text}}, col::HitZone, 7, CourseArea());
        EXPECT_TRUE(plan.cells.empty()) << c.text;
        EXPECT_NE(plan.refusal.find("ligne 8, colonne 2"), std::string::npos) << plan.refusal;
        EXPECT_NE(plan.refusal.find(c.named), std::string::npos) << plan.refusal;
    }
}

TEST(SheetClipboard, AClipboardTextOverOneMebibyteIsRefusedBeforeItIsSplit)
{
    struct Case {
        std::size_t bytes;
        bool refused;
    };
    // The limit itself is still accepted and one byte more is refused.
    const Case cases[] = {{MaxPastedBytes, false}, {MaxPastedBytes + 1, true}, {10'000'000, true}};
    for (const Case& c : cases) {
        // Rows of empty cells: the text that costs the most once split.
        std::string text(c.bytes, '\t');
        // Each row is 99 tabs and a line feed, that is 100 empty cells in 100 bytes.
        for (std::size_t k = 99; k < text.size(); k += 100)
            text[k] = '\n';
        const PastePlan plan = PlanPasteText(text, col::Distance, 3, CourseArea());
        // Empty cells that fall inside the area are planned like others, so an accepted text gives
        // a plan with cells even though it holds nothing but separators.
        EXPECT_EQ(plan.cells.empty(), c.refused) << c.bytes;
        if (c.refused) {
            EXPECT_EQ(plan.refusal, "Collage impossible : le texte à coller à partir de la cellule "
                                    "de la ligne 3, colonne 2 (" +
                                        std::string(ColumnHeading(col::Distance)) +
                                        ") dépasse 1 Mo, la plus grande taille qu'un collage "
                                        "accepte. Rien n'a été collé.");
        } else {
            EXPECT_EQ(plan.refusal, "") << c.bytes;
        }
    }
    // Below the size, the text is checked cell by cell.
    using namespace std::string_literals;
    const PastePlan nul = PlanPasteText("25\t30\n40\t1\0"s, col::HitZone, 1, CourseArea());
    EXPECT_TRUE(nul.cells.empty());
    EXPECT_NE(nul.refusal.find("ligne 2, colonne 2"), std::string::npos) << nul.refusal;
}

TEST(SheetLines, InsertMovesTheLinesDownUnlessTheLastIsUsed)
{
    TCourseSheet sheet;
    sheet.setCell(col::HitZone, 3, "25");
    sheet.setCell(col::HitZone, 4, "40");
    ASSERT_TRUE(InsertBlankLine(sheet, 3));
    EXPECT_TRUE(IsBlankLine(sheet, 3));
    EXPECT_EQ(sheet.cell(col::HitZone, 4), "25");
    EXPECT_EQ(sheet.cell(col::HitZone, 5), "40");
    // Labels belong to the positions and not to the content moved, so they must still run in order
    // after the insertion.
    for (int line = 1; line <= TCourseSheet::Lines; ++line)
        EXPECT_EQ(sheet.cell(col::Label, line), LineLabel(line));

    sheet.setCell(col::Luminosite, TCourseSheet::Lines, "x");
    // Inserting would push the text of the last line off the sheet. The copy shows that the
    // refusal comes before anything is moved, not halfway through.
    const TCourseSheet full = sheet;
    EXPECT_FALSE(InsertBlankLine(sheet, 1));
    EXPECT_EQ(sheet, full);

    // The same function serves the stock sheet, where column 0 holds the labels and stays in place
    // while the name moves down.
    TStockSheet stock;
    stock.setCell(1, 1, "Renard");
    ASSERT_TRUE(InsertBlankLine(stock, 1));
    EXPECT_EQ(stock.cell(1, 2), "Renard");
    EXPECT_EQ(stock.cell(0, 2), StockLabel(2));
}

TEST(SheetLines, StoredCellsIgnorePaddingAndRatings)
{
    TCourseSheet a;
    TCourseSheet b;
    a.setCell(col::HitZone, 1, "25");
    b.setCell(col::HitZone, 1, "   25 ");
    b.setCell(col::Rating, 1, "12,5");
    EXPECT_TRUE(SameStoredCells(a, b, col::Luminosite));
    b.setCell(col::Distance, 50, "x");
    EXPECT_FALSE(SameStoredCells(a, b, col::Luminosite));
}

TEST(UndoHistory, UndoesAndRedoesInOrderAndForgetsRedoOnAChange)
{
    // The history does not hold the current state itself: undo and redo are given it, keep it for
    // the opposite direction and return the state to show. The caller must therefore pass the
    // value it received last, as the chain 2, 1, 0 does below.
    UndoHistory<int> history;
    EXPECT_FALSE(history.undo(0));
    history.record(0, 1);
    history.record(1, 2);
    history.record(2, 2); // no change: not recorded
    EXPECT_EQ(history.undo(2), 1);
    EXPECT_EQ(history.undo(1), 0);
    EXPECT_FALSE(history.canUndo());
    EXPECT_EQ(history.redo(0), 1);
    history.record(1, 5); // a new change: what was undone can no longer be redone
    EXPECT_FALSE(history.canRedo());
    // Recording 1 to 5 dropped the step that could be redone, but the older one, 0 to 1, stays
    // below it and can still be undone.
    EXPECT_EQ(history.undo(5), 1);
}

TEST(UndoHistory, KeepsTheNewestLevels)
{
    UndoHistory<int> history;
    // Five more changes than the history holds. The five oldest steps, starting from 0 to 4, are
    // dropped, so undoing as far as possible stops at 5 and not at 0.
    const int changes = static_cast<int>(UndoHistory<int>::Levels) + 5;
    for (int k = 0; k < changes; ++k)
        history.record(k, k + 1);
    int current = changes;
    int undone = 0;
    while (auto previous = history.undo(current)) {
        current = *previous;
        ++undone;
    }
    EXPECT_EQ(undone, static_cast<int>(UndoHistory<int>::Levels));
    EXPECT_EQ(current, 5);
}

} // namespace
} // namespace ostrelin

namespace ostrelin
{
namespace
{

TEST(SheetChangeTracker, EachStoredDifferenceIsOneStepPaddingIsNone)
{
    TCourseSheet sheet;
    // The tracker starts from the sheet as given, which is therefore never a step to undo. The
    // column is the last one it compares, which keeps the ratings out.
    SheetChangeTracker<TCourseSheet> tracker(sheet, col::Luminosite);
    EXPECT_FALSE(tracker.canUndo(sheet));

    sheet.setCell(col::HitZone, 1, "25");
    EXPECT_TRUE(tracker.canUndo(sheet)); // not looked at yet, but can already be undone
    // Observing turns the difference since the last look into a step and tells whether there was
    // one.
    EXPECT_TRUE(tracker.observe(sheet));
    sheet.setCell(col::HitZone, 1, "   25"); // padded
    sheet.setCell(col::Rating, 1, "12,5");   // rated
    EXPECT_FALSE(tracker.observe(sheet));
    sheet.setCell(col::Distance, 1, "30");
    sheet.setCell(col::PosLibre, 1, "x"); // a paste: several cells, one step
    EXPECT_TRUE(tracker.observe(sheet));

    // Undo leaves the sheet it is given alone and returns the one to show. The next call must be
    // given that result, as is done with *back below; another sheet would be taken for a new
    // change.
    auto back = tracker.undo(sheet);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->trimmed(col::HitZone, 1), "25");
    EXPECT_TRUE(back->isBlank(col::Distance, 1));
    EXPECT_TRUE(tracker.canRedo(*back));
    back = tracker.undo(*back);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->isBlank(col::HitZone, 1));
    EXPECT_FALSE(tracker.undo(*back));

    auto forward = tracker.redo(*back);
    ASSERT_TRUE(forward);
    EXPECT_EQ(forward->trimmed(col::HitZone, 1), "25");
    // A change after an undo: the steps undone are gone.
    forward->setCell(col::HitZone, 2, "40");
    // The new text has not been observed yet, but the tracker compares the sheet it is given, so
    // it already answers that nothing can be redone.
    EXPECT_FALSE(tracker.canRedo(*forward));
    EXPECT_TRUE(tracker.observe(*forward));
    EXPECT_FALSE(tracker.redo(*forward));
}

TEST(SheetChangeTracker, ACellEditIsOneStepWhateverItsKeys)
{
    TCourseSheet sheet;
    sheet.setCell(col::HitZone, 1, "15");
    SheetChangeTracker<TCourseSheet> tracker(sheet, col::Luminosite);
    // Writes the cell's whole text after each key, as an editor would, and leaves the edit open.
    // The caller closes it with endEdit or undo.
    const auto typeInto = [&](int line, std::initializer_list<const char*> keys) {
        tracker.beginEdit(sheet);
        for (const char* text : keys) {
            sheet.setCell(col::Distance, line, text);
            EXPECT_TRUE(tracker.observe(sheet)); // changed, but no step until the edit ends
        }
    };

    // "2", "20": undone in one step to the cell's text before the edit, and redone whole.
    typeInto(1, {"2", "20"});
    EXPECT_TRUE(tracker.canUndo(sheet));
    EXPECT_TRUE(tracker.endEdit(sheet));
    auto back = tracker.undo(sheet);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->isBlank(col::Distance, 1));
    EXPECT_EQ(back->trimmed(col::HitZone, 1), "15");
    // Both keys went in one step, and the "15" was there when the tracker was made, so nothing is
    // left to undo.
    EXPECT_FALSE(tracker.canUndo(*back));
    auto forward = tracker.redo(*back);
    ASSERT_TRUE(forward);
    EXPECT_EQ(forward->trimmed(col::Distance, 1), "20");
    // The sheet must follow what redo returned before the next edit starts.
    sheet = *forward;

    // An edit still open is undone as one step too, and nothing is left open afterwards.
    typeInto(2, {"4", "40"});
    back = tracker.undo(sheet);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->isBlank(col::Distance, 2));
    EXPECT_EQ(back->trimmed(col::Distance, 1), "20");
    EXPECT_FALSE(tracker.editing());
    EXPECT_TRUE(tracker.canRedo(*back));
    sheet = *back;

    // An edit that ends where it started (typed, then taken back) is no step and keeps what
    // can be redone.
    typeInto(2, {"7", ""});
    EXPECT_TRUE(tracker.canRedo(sheet));
    // Observe compares with the previous look, so going from "7" back to "" was a change. The end
    // of the edit compares with its start, where the cell was blank too, and so makes no step. The
    // "40" undone earlier can then still be redone.
    EXPECT_FALSE(tracker.endEdit(sheet));
    forward = tracker.redo(sheet);
    ASSERT_TRUE(forward);
    EXPECT_EQ(forward->trimmed(col::Distance, 2), "40");

    // Opening an editor twice starts no second step; ending without an edit looks as usual.
    sheet = *forward;
    tracker.beginEdit(sheet);
    tracker.beginEdit(sheet);
    sheet.setCell(col::Distance, 3, "9");
    EXPECT_TRUE(tracker.endEdit(sheet));
    sheet.setCell(col::Distance, 4, "8");
    EXPECT_TRUE(tracker.endEdit(sheet));
    back = tracker.undo(sheet);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->isBlank(col::Distance, 4));
    EXPECT_FALSE(back->isBlank(col::Distance, 3));
}

} // namespace
} // namespace ostrelin
