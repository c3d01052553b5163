// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ostrelin
{

struct CourseState;
class LineReader;

struct ImportOutcome {
    bool imported = false;      // false: cancelled, nothing changed
    long long droppedLines = 0; // stock target lines beyond the 50th, not imported
};

// What an import takes from a stock file: for each of its first 50 target lines, the text of
// column 1 (five spaces and the hit zone the target presents), and how many lines were dropped.
struct ImportContent {
    std::vector<std::string> hitZones; // UTF-8, at most 50
    long long droppedLines = 0;
};
ImportContent ReadImportFile(const std::filesystem::path& name); // throws FileError
ImportContent ReadImportLines(LineReader& reader);

// "Importer cibles depuis un stock...": the course sheet receives, for each stock target line
// of the file, five spaces and the hit zone it presents (the reducer when there is one). The
// file is read whole first; cancelled or failed (FileError thrown), the sheet is as before.
ImportOutcome ImportFromStock(CourseState& state,
                              const std::optional<std::filesystem::path>& chosen);

} // namespace ostrelin
