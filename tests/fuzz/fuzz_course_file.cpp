// SPDX-License-Identifier: GPL-3.0-or-later
// Reads any bytes as a course file, fills a sheet, and checks that what the sheet saves reads
// back to the very same bytes.

#include "files/CourseFile.h"
#include "platform/FileError.h"
#include "platform/TextFile.h"
#include "sheet/CourseSheet.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace ostrelin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    LineReader reader = LineReader::OverBytes(bytes);
    const CourseFileContent content = ReadCourseLines(reader);
    if (content.targets.size() > 50 || content.droppedLines < 0)
        std::abort();
    for (const auto& fields : content.targets) {
        if (fields.size() != 10)
            std::abort();
    }
    TCourseSheet sheet;
    FillCourseSheet(sheet, content);
    std::string saved;
    try {
        saved = CourseFileBytes(sheet);
    } catch (const UnsavableTextError&) {
        return 0; // refused, nothing written
    }
    LineReader again = LineReader::OverBytes(saved);
    TCourseSheet reloaded;
    const CourseFileContent second = ReadCourseLines(again);
    if (second.droppedLines != 0)
        std::abort();
    FillCourseSheet(reloaded, second);
    if (CourseFileBytes(reloaded) != saved)
        std::abort();
    return 0;
}
