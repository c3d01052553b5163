#pragma once

#include <filesystem>
#include <optional>

namespace ostrelin {

struct CourseState;

struct ImportOutcome {
    bool imported = false;       // false: cancelled, nothing changed
    long long droppedLines = 0;  // stock target lines beyond the 50th, not imported
};

// "Importer cibles depuis un stock...": the course sheet receives, for each stock target line
// of the file, five spaces and the hit zone it presents (the reducer when there is one). The
// file is read whole first; cancelled or failed (FileError thrown), the sheet is as before.
ImportOutcome ImportFromStock(CourseState& state,
                              const std::optional<std::filesystem::path>& chosen);

} // namespace ostrelin
