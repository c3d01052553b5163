// SPDX-License-Identifier: GPL-3.0-or-later
#include "setout/StockAssignment.h"
#include "files/CourseFile.h"
#include "files/StockFile.h"
#include "text/SplitFields.h"
#include "text/Windows1252.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace ostrelin
{
namespace
{

// A choice told by what it names in the stock, not by its place in the list of offers.
using Named = std::tuple<int, std::string, bool>; // stock line, silhouette, reducer off

std::vector<Named> Chosen(const std::vector<StockChoice>& choices,
                          const std::vector<StockOffer>& offers)
{
    std::vector<Named> named;
    for (const StockChoice& c : choices) {
        if (c.offer < 0)
            named.emplace_back(0, "", false);
        else
            named.emplace_back(offers[static_cast<std::size_t>(c.offer)].line,
                               offers[static_cast<std::size_t>(c.offer)].silhouette, c.removal);
    }
    return named;
}

std::vector<int> UnusableLines(const std::vector<UncountedStockValue>& unusable)
{
    std::vector<int> lines;
    for (const UncountedStockValue& u : unusable)
        lines.push_back(u.line);
    return lines;
}

// Keeping only the first stock targets of each wanted hit zone must give the assignment that
// every stock target would give: random small stocks, many of them holding more suitable
// targets than there are lines, against the assignment over all of them.
TEST(StockAssignmentTest, KeepingTheFirstOffersOfEachHitZoneChangesNothing)
{
    const char* const hitZones[] = {"15", "25", "40", " 40 ", "45", "x", "0", ""};
    const char* const reducers[] = {"-", "", "15", "25", "abc", " 15 "};
    const char* const silhouettes[] = {"Renard", "Pie", "", "\xC9lan"}; // Windows-1252 É
    const int wantedDiameters[] = {15, 25, 40, 45};
    std::mt19937 random(23);
    const auto pick = [&random](const auto& list) {
        return list[std::uniform_int_distribution<std::size_t>(0, std::size(list) - 1)(random)];
    };
    for (int round = 0; round < 400; ++round) {
        StockState stock;
        const int sheetLines = std::uniform_int_distribution<int>(0, TStockSheet::Lines)(random);
        for (int line = 1; line <= sheetLines; ++line) {
            const std::string silhouette = pick(silhouettes);
            stock.sheet.setCell(1, line, silhouette == "\xC9lan" ? "Élan" : silhouette);
            stock.sheet.setCell(2, line, pick(hitZones));
            stock.sheet.setCell(3, line, pick(reducers));
        }
        const int extra = sheetLines == TStockSheet::Lines
                              ? std::uniform_int_distribution<int>(0, 120)(random)
                              : 0;
        for (int k = 0; k < extra; ++k)
            stock.extraLines.appendLine(std::string("||") + pick(silhouettes) + "||" +
                                        pick(hitZones) + "||" + pick(reducers) + "||");
        std::vector<int> wanted(std::uniform_int_distribution<std::size_t>(0, 12)(random));
        for (int& d : wanted)
            d = pick(wantedDiameters);
        SetOutOptions options;
        options.allowReducerRemoval = round % 3 != 0;

        const StockAssignment kept = AssignStock(wanted, stock, options);
        const StockOffers all = ReadStockOffers(stock, options, nullptr);
        const std::vector<StockChoice> reference = AssignOffers(wanted, all.offers);
        SCOPED_TRACE("round " + std::to_string(round));
        EXPECT_EQ(Chosen(kept.choices, kept.offers), Chosen(reference, all.offers));
        EXPECT_EQ(kept.offered, all.offered);
        EXPECT_EQ(UnusableLines(kept.unusable), UnusableLines(all.unusable));
        EXPECT_LE(kept.offers.size(), all.offers.size());
    }
}

// Kept lines of every shape (separators missing, run together or tripled, CRs inside) give the
// targets that the same fields give on the sheet, cut by the field search.
TEST(StockAssignmentTest, KeptLinesAreCutAsTheFieldSearchCutsThem)
{
    const char* const pieces[] = {"||", "|", "|||", "15", "40", " ", "-", "Pie", "\r", "x"};
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        StockState onSheet;
        StockState kept;
        for (int line = 1; line <= TStockSheet::Lines; ++line) {
            std::string text = "||";
            const int count = std::uniform_int_distribution<int>(0, 14)(random);
            for (int k = 0; k < count; ++k)
                text += pieces[std::uniform_int_distribution<std::size_t>(0, 9)(random)];
            if (text.find("\r\n") != std::string::npos || text.back() == '\r')
                continue; // a kept line never holds its own line end
            const std::vector<std::string> fields = SplitFields(text, 3);
            for (int column = 1; column <= 3; ++column)
                onSheet.sheet.setCell(column, line, fields[static_cast<std::size_t>(column - 1)]);
            kept.extraLines.appendLine(text);
        }
        SetOutOptions options;
        options.allowReducerRemoval = round % 2 == 0;
        const StockOffers a = ReadStockOffers(onSheet, options, nullptr);
        const StockOffers b = ReadStockOffers(kept, options, nullptr);
        SCOPED_TRACE("round " + std::to_string(round));
        EXPECT_EQ(a.offered, b.offered);
        ASSERT_EQ(a.offers.size(), b.offers.size());
        for (std::size_t k = 0; k < a.offers.size(); ++k) {
            EXPECT_EQ(a.offers[k].silhouette, b.offers[k].silhouette);
            EXPECT_EQ(a.offers[k].asIs, b.offers[k].asIs);
            EXPECT_EQ(a.offers[k].plate, b.offers[k].plate);
            EXPECT_EQ(a.offers[k].hasReducer, b.offers[k].hasReducer);
        }
        ASSERT_EQ(a.unusable.size(), b.unusable.size());
        for (std::size_t k = 0; k < a.unusable.size(); ++k)
            EXPECT_EQ(a.unusable[k].value, b.unusable[k].value);
    }
}

// Kept lines short and long (past 64 bytes, past the bytes read of a line), with more
// different hit zones and reducers than are remembered at once, read as the sheet reads the
// same fields: each run of 50 lines is put on a sheet of its own to be read there.
TEST(StockAssignmentTest, KeptLinesOfAnyLengthAreReadAsTheSheetReadsThem)
{
    const std::string names[] = {
        "Pie", " Renard ",           "",
        "   ", std::string(70, 'S'), "\xC9lan des Ardennes et des Vosges, grand mod\xE8le"};
    const char* const reducers[] = {"-", "", "15", " 25", "abc", "10 ", "1234567"};
    std::mt19937 random(11);
    const auto index = [&random](std::size_t size) {
        return std::uniform_int_distribution<std::size_t>(0, size - 1)(random);
    };
    std::vector<std::string> lines;
    for (int k = 0; k < 2000; ++k) {
        // Hit zones of 1 to 199 mm, some padded, some not numbers.
        std::string hitZone = std::to_string(1 + index(199));
        if (index(8) == 0)
            hitZone = " " + hitZone + " ";
        else if (index(16) == 0)
            hitZone += "x";
        // Reducers of 1 to 49 mm, or "-", nothing and others.
        const std::string reducer =
            index(2) == 0 ? std::to_string(1 + index(49)) : reducers[index(std::size(reducers))];
        std::string line =
            "||" + names[index(std::size(names))] + "||" + hitZone + "||" + reducer + "||";
        if (index(4) == 0)
            line += "x||" + std::string(index(120), '-') + "||";
        if (index(500) == 0) // the fields past the bytes read of a line
            line = "||" + std::string(TargetLineBytesRead, ' ') + line;
        lines.push_back(line);
    }
    for (const bool removal : {true, false}) {
        SetOutOptions options;
        options.allowReducerRemoval = removal;
        StockState kept;
        for (const std::string& line : lines)
            kept.extraLines.appendLine(line);
        const StockOffers read = ReadStockOffers(kept, options, nullptr);

        std::vector<std::tuple<int, std::string, std::optional<int>, std::optional<int>, bool>>
            offers;
        std::vector<UncountedStockValue> unusable;
        std::map<int, int> offered;
        for (std::size_t first = 0; first < lines.size(); first += TStockSheet::Lines) {
            StockState onSheet;
            for (int row = 1; row <= TStockSheet::Lines; ++row) {
                const std::string& line = lines[first + static_cast<std::size_t>(row) - 1];
                const std::vector<std::string> fields =
                    SplitFields(std::string_view(line).substr(0, TargetLineBytesRead), 3);
                for (int column = 1; column <= 3; ++column)
                    onSheet.sheet.setCell(column, row,
                                          Windows1252ToUtf8(fields[std::size_t(column) - 1]));
            }
            const int shift = TStockSheet::Lines + static_cast<int>(first);
            const StockOffers batch = ReadStockOffers(onSheet, options, nullptr);
            for (const StockOffer& o : batch.offers)
                offers.emplace_back(o.line + shift, o.silhouette, o.asIs, o.plate, o.hasReducer);
            for (UncountedStockValue u : batch.unusable) {
                u.line += shift;
                unusable.push_back(u);
            }
            for (const auto& [diameter, count] : batch.offered)
                offered[diameter] += count;
        }
        SCOPED_TRACE(removal ? "reducers may come off" : "reducers stay");
        std::vector<std::tuple<int, std::string, std::optional<int>, std::optional<int>, bool>>
            readOffers;
        for (const StockOffer& o : read.offers)
            readOffers.emplace_back(o.line, o.silhouette, o.asIs, o.plate, o.hasReducer);
        EXPECT_EQ(readOffers, offers);
        EXPECT_EQ(read.unusable, unusable);
        EXPECT_EQ(read.offered, offered);
    }
}

TEST(StockAssignmentTest, KeptLinesAreReadAsTheSheetsLines)
{
    // The same targets on the sheet and beyond it: the same hit zones, silhouettes in UTF-8.
    StockState stock;
    for (int line = 1; line <= TStockSheet::Lines; ++line) {
        stock.sheet.setCell(1, line, "Pie");
        stock.sheet.setCell(2, line, "99");
        stock.sheet.setCell(3, line, "-");
    }
    stock.extraLines.appendLine("||  \xC9lan ||40|| 15 ||");
    stock.extraLines.appendLine("||Renard||4O||?||");
    stock.extraLines.appendLine("||Corbeau|| 25 ||-||");
    SetOutOptions options;
    const StockAssignment a = AssignStock({40, 15, 25}, stock, options);
    EXPECT_EQ(Chosen(a.choices, a.offers),
              (std::vector<Named>{{0, "", false}, {51, "Élan", false}, {53, "Corbeau", false}}));
    // One target for the 40 and 15 mm lines: kept as it stands, it costs no reducer.
    ASSERT_EQ(a.unusable.size(), 1u);
    EXPECT_EQ(a.unusable[0].line, 52);
    EXPECT_EQ(a.unusable[0].value, "?");
    EXPECT_EQ(a.offered, (std::map<int, int>{{15, 1}, {25, 1}, {40, 1}, {99, 50}}));
}

} // namespace
} // namespace ostrelin
