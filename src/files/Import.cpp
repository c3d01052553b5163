// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/Import.h"

#include "files/CourseFile.h"
#include "platform/TextFile.h"
#include "sheet/CellText.h"
#include "sheet/CourseSheet.h"
#include "sheet/CourseState.h"
#include "text/Windows1252.h"

namespace ostrelin
{

namespace
{

bool IsTargetLine(std::string_view line)
{
    return line.size() >= 2 && line[0] == '|' && line[1] == '|';
}

} // namespace

ImportContent ReadImportLines(LineReader& reader)
{
    ImportContent content;
    std::string line;
    while (content.hitZones.size() < static_cast<std::size_t>(TCourseSheet::Lines) &&
           reader.readLineStart(line, TargetLineBytesRead)) {
        if (!IsTargetLine(line))
            continue;
        // Field 1 is the hit zone and field 2 the reducer. Both are indexed directly below, which
        // needs SplitFields to give three fields even for a short line. "A" with " - " presents
        // "A"; "A" with "B" presents "B".
        const std::vector<std::string> fields = SplitFields(line, 3);
        // The reducer replaces the hit zone unless it is "-" (spaces around it allowed).
        const std::string& shown = TrimmedText(fields[2]) == "-" ? fields[1] : fields[2];
        content.hitZones.push_back("     " + Windows1252ToUtf8(shown));
    }
    while (reader.readLineStart(line, 2)) {
        if (IsTargetLine(line))
            ++content.droppedLines;
    }
    return content;
}

ImportContent ReadImportFile(const std::filesystem::path& name)
{
    LineReader reader(name);
    return ReadImportLines(reader);
}

ImportOutcome ImportFromStock(CourseState& state,
                              const std::optional<std::filesystem::path>& chosen)
{
    if (!chosen)
        return {};
    // Read whole first: a failed read throws here and the sheet stays as it was.
    const ImportContent content = ReadImportFile(*chosen);
    state.sheet.clearLines();
    ResetResults(state);
    for (std::size_t k = 0; k < content.hitZones.size(); ++k)
        state.sheet.setCell(col::HitZone, static_cast<int>(k + 1), content.hitZones[k]);
    return {true, content.droppedLines};
}

} // namespace ostrelin
