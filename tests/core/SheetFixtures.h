// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/StockFile.h"
#include "sheet/CourseSheet.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace ostrelin::testing
{

// Writes a target into a line: hit zone, distance and a mark "x" in each listed column.
// Columns 3 to 10 not listed are left empty.
inline void PutTarget(TCourseSheet& sheet, int line, std::string_view hitZone,
                      std::string_view distance, std::initializer_list<int> markedColumns = {})
{
    sheet.setCell(col::HitZone, line, std::string(hitZone));
    sheet.setCell(col::Distance, line, std::string(distance));
    for (int c = col::PosLibre; c <= col::Luminosite; ++c) {
        sheet.setCell(c, line, std::string());
    }
    for (const int c : markedColumns) {
        sheet.setCell(c, line, "x");
    }
}

// A target in the free position with no other mark.
inline void PutFreeTarget(TCourseSheet& sheet, int line, std::string_view hitZone,
                          std::string_view distance)
{
    PutTarget(sheet, line, hitZone, distance, {col::PosLibre});
}

// The texts of columns 1 to 11 of a line, joined by '|', to compare whole lines at once.
inline std::string LineText(const TCourseSheet& sheet, int line)
{
    std::string text;
    for (int c = col::HitZone; c <= col::Rating; ++c) {
        if (c > col::HitZone) {
            text += '|';
        }
        text += sheet.cell(c, line);
    }
    return text;
}

// A stock sheet filled from the first line: silhouette, hit zone and reducer of each target.
struct StockLine {
    const char* silhouette;
    const char* hitZone;
    const char* reducer;
};

inline StockState Stock(std::initializer_list<StockLine> lines)
{
    StockState stock;
    int line = 0;
    for (const StockLine& l : lines) {
        ++line;
        stock.sheet.setCell(1, line, l.silhouette);
        stock.sheet.setCell(2, line, l.hitZone);
        stock.sheet.setCell(3, line, l.reducer);
    }
    return stock;
}

} // namespace ostrelin::testing
