// SPDX-License-Identifier: GPL-3.0-or-later
// Reads any bytes as a stock file for the import into the course sheet.

#include "files/Import.h"
#include "platform/TextFile.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace ostrelin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    LineReader reader = LineReader::OverBytes(bytes);
    const ImportContent content = ReadImportLines(reader);
    if (content.hitZones.size() > 50 || content.droppedLines < 0)
        std::abort();
    if (content.droppedLines > 0 && content.hitZones.size() != 50)
        std::abort();
    for (const std::string& text : content.hitZones) {
        if (text.compare(0, 5, "     ") != 0)
            std::abort();
    }
    return 0;
}
