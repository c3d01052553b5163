// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The stock file (.stk): its lines read into the stock sheet and written back from it, and the
// stock window's file commands.

#include "sheet/StockSheet.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostrelin
{

class LineReader;

struct StockFileContent {
    std::vector<std::array<std::string, 3>> targets; // at most 50
    KeptLines extraLines;                            // target lines beyond the 50th
};

StockFileContent ReadStockFile(const std::filesystem::path& name); // throws FileError
StockFileContent ReadStockLines(LineReader& reader);               // the same from a line reader
void FillStockSheet(StockState& state, StockFileContent content);
std::string StockFileBytes(const StockState& state); // throws UnsavableTextError
void WriteStockFile(const StockState& state, const std::filesystem::path& name); // atomic

// The file-name part shown in sttFilename (text after the last separator).
std::string FileNamePart(std::string_view path);

// Start-up load of LastStockFile; throws FileError (the sheet is then empty, the name kept).
void StartupLoadStock(StockState& state);
// Write-back at exit to LastStockFile (nothing when empty, or when its read failed).
void WriteBackStock(const StockState& state);
void NewStock(StockState& state);
// Cancelled (nullopt): nothing changes. Throws FileError: nothing changes.
bool LoadStock(StockState& state, const std::optional<std::filesystem::path>& chosen);
std::filesystem::path WithStockExtension(const std::filesystem::path& chosen);
// Confirmed: writes the chosen file, which becomes the stock file in use. Cancelled: nothing
// changes. Returns the path written (empty when cancelled).
std::filesystem::path SaveStock(StockState& state,
                                const std::optional<std::filesystem::path>& chosen,
                                const std::filesystem::path& appDir);

} // namespace ostrelin
