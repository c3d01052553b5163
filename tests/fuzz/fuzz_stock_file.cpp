// SPDX-License-Identifier: GPL-3.0-or-later
// Reads any bytes as a stock file into the stock sheet, and checks that a stock that saves reads
// back to the same bytes, the lines beyond the 50th included.

#include "files/StockFile.h"
#include "platform/FileError.h"
#include "platform/TextFile.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <utility>

using namespace ostrelin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    LineReader reader = LineReader::OverBytes(bytes);
    StockFileContent content = ReadStockLines(reader);
    if (content.targets.size() > 50 || (content.targets.size() < 50 && !content.extraLines.empty()))
        std::abort();
    StockState state;
    FillStockSheet(state, std::move(content));
    int targets = 0;
    for (int line = 1; line <= TStockSheet::Lines; ++line)
        targets += state.sheet.isStockTarget(line) ? 1 : 0;
    std::string saved;
    try {
        saved = StockFileBytes(state);
    } catch (const UnsavableTextError&) {
        return 0;
    }
    // When lines of the sheet are not stock targets, the kept lines move up into the sheet on
    // the next read; otherwise the file must read back exactly.
    if (targets == 50 || state.extraLines.empty()) {
        LineReader again = LineReader::OverBytes(saved);
        StockState reloaded;
        FillStockSheet(reloaded, ReadStockLines(again));
        if (StockFileBytes(reloaded) != saved || reloaded.extraLines != state.extraLines)
            std::abort();
    }
    return 0;
}
