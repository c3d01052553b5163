// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/Translation.h"

#include <string>
#include <vector>

namespace ostrelin
{

struct CourseState;
struct StockState;

// The reports' titles (the print job's and the PDF's), in French: Translated gives them in the
// language in use.
inline constexpr const char* CourseReportTitle = TrNoop("reports", "Parcours FT");
inline constexpr const char* StockReportTitle = TrNoop("reports", "Stock de cibles FT");

// The course report lines (UTF-8), from the results panel, the inventory and the sheet.
std::vector<std::string> CourseReportLines(const CourseState& state);
// The stock report lines (UTF-8), from LastStockFile and the stock sheet.
std::vector<std::string> StockReportLines(const StockState& state);

} // namespace ostrelin
