// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheet/StockEditing.h"
#include "files/StockFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ostrelin
{
namespace
{

// A sheet whose lines 1 to `count` hold "S<n>", "<20+n>" and "<n>".
TStockSheet FilledSheet(int count)
{
    TStockSheet sheet;
    for (int line = 1; line <= count; ++line) {
        sheet.setCell(1, line, "S" + std::to_string(line));
        sheet.setCell(2, line, std::to_string(20 + line));
        sheet.setCell(3, line, std::to_string(line));
    }
    return sheet;
}

std::vector<std::string> Silhouettes(const TStockSheet& sheet, int count)
{
    std::vector<std::string> texts;
    for (int line = 1; line <= count; ++line)
        texts.push_back(sheet.cell(1, line));
    return texts;
}

// Checks all 50 labels, not only the filled lines. A row moved with moveRow takes its label along,
// so the editing functions must leave the labels numbered afresh.
void ExpectLabelsInOrder(const TStockSheet& sheet)
{
    for (int n = 1; n <= TStockSheet::Lines; ++n)
        EXPECT_EQ(sheet.cell(0, n), "Cible " + std::to_string(n));
}

TEST(StockEditing, SelectingACellDesignatesIt)
{
    StockDesignatedCell designated;
    EXPECT_EQ(designated.line, 0);
    EXPECT_EQ(designated.column, 0);
    StockSelectCell(designated, 2, 17);
    EXPECT_EQ(designated.column, 2);
    EXPECT_EQ(designated.line, 17);
}

TEST(StockEditing, DeleteEmptiesTheWholeDesignatedCellOnly)
{
    TStockSheet sheet = FilledSheet(3);
    StockDesignatedCell designated;
    StockSelectCell(designated, 1, 2);
    EXPECT_TRUE(StockDeleteDesignatedCell(sheet, designated));
    TStockSheet expected = FilledSheet(3);
    expected.setCell(1, 2, "");
    EXPECT_EQ(sheet, expected);
}

TEST(StockEditing, NothingIsDeletedBeforeACellIsSelectedOrOnAFixedCell)
{
    // In order: nothing selected, a label, a heading, a column past the third, a line past the
    // fiftieth and a negative column.
    const struct {
        int column;
        int row;
    } cases[] = {{0, 0}, {0, 3}, {2, 0}, {4, 1}, {1, 51}, {-1, 2}};
    for (const auto& c : cases) {
        TStockSheet sheet = FilledSheet(3);
        // The struct takes the line first and the column second, the reverse of StockSelectCell's
        // arguments.
        const StockDesignatedCell designated{c.row, c.column};
        EXPECT_FALSE(StockDeleteDesignatedCell(sheet, designated)) << c.column << "," << c.row;
        EXPECT_EQ(sheet, FilledSheet(3)) << c.column << "," << c.row;
    }
}

TEST(StockEditing, DeletingALineMovesTheLinesBelowUp)
{
    // The last case deletes an empty line below the filled ones: it still returns true and the
    // texts stay as they were.
    const struct {
        int filled;
        int line;
        std::vector<std::string> silhouettes; // lines 1 to 5 afterwards
    } cases[] = {
        {5, 3, {"S1", "S2", "S4", "S5", ""}},
        {5, 1, {"S2", "S3", "S4", "S5", ""}},
        {5, 5, {"S1", "S2", "S3", "S4", ""}},
        {2, 4, {"S1", "S2", "", "", ""}},
    };
    for (const auto& c : cases) {
        TStockSheet sheet = FilledSheet(c.filled);
        StockDesignatedCell designated;
        // Column 2 is selected, yet the whole line goes: the line deletion is not confined to the
        // designated column.
        StockSelectCell(designated, 2, c.line);
        EXPECT_TRUE(StockDeleteDesignatedLine(sheet, designated));
        EXPECT_EQ(Silhouettes(sheet, 5), c.silhouettes) << "line " << c.line;
        ExpectLabelsInOrder(sheet);
        // The other columns move with the silhouette.
        if (c.line <= c.filled - 1) {
            EXPECT_EQ(sheet.cell(2, c.line), std::to_string(21 + c.line));
            EXPECT_EQ(sheet.cell(3, c.line), std::to_string(c.line + 1));
        }
    }
}

TEST(StockEditing, DeletingLine50LeavesItEmpty)
{
    TStockSheet sheet = FilledSheet(50);
    const StockDesignatedCell designated{50, 1};
    EXPECT_TRUE(StockDeleteDesignatedLine(sheet, designated));
    for (int column = 1; column <= 3; ++column)
        EXPECT_EQ(sheet.cell(column, 50), "");
    EXPECT_EQ(sheet.cell(1, 49), "S49");
    EXPECT_EQ(sheet.cell(1, 0), StockHeading(1)); // the headings stay
}

TEST(StockEditing, NoLineIsDeletedBeforeACellIsSelected)
{
    TStockSheet sheet = FilledSheet(4);
    EXPECT_FALSE(StockDeleteDesignatedLine(sheet, StockDesignatedCell{}));
    EXPECT_EQ(sheet, FilledSheet(4));
}

TEST(StockEditing, MovingALineRenumbersTheLabels)
{
    const struct {
        int from;
        int to;
        std::vector<std::string> silhouettes; // lines 1 to 8 afterwards
    } cases[] = {
        {7, 1, {"S7", "S1", "S2", "S3", "S4", "S5", "S6", "S8"}},
        {1, 3, {"S2", "S3", "S1", "S4", "S5", "S6", "S7", "S8"}},
        {8, 8, {"S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8"}},
    };
    for (const auto& c : cases) {
        TStockSheet sheet = FilledSheet(8);
        StockMoveLine(sheet, c.from, c.to);
        EXPECT_EQ(Silhouettes(sheet, 8), c.silhouettes) << c.from << " to " << c.to;
        ExpectLabelsInOrder(sheet);
    }
    // The whole line moves, not only its silhouette.
    TStockSheet sheet = FilledSheet(8);
    StockMoveLine(sheet, 7, 1);
    EXPECT_EQ(sheet.cell(2, 1), "27");
    EXPECT_EQ(sheet.cell(3, 1), "7");
}

} // namespace
} // namespace ostrelin
