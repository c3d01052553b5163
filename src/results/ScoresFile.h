// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "text/Translation.h"

namespace ostrelin
{

// The two disciplines: an FT target scores 1 (down) or 0; an HFT target 2 (down), 1 (plate or
// face hit) or 0.
enum class Discipline { FT, HFT };

int MaximumPerTarget(Discipline d);
// "ft" or "hft", as the command line and the results base write them.
std::string_view DisciplineKey(Discipline d);
// "FT" or "HFT", for messages and reports.
std::string_view DisciplineTitle(Discipline d);
std::optional<Discipline> DisciplineFromKey(std::string_view key);

// The class of a shooter whose class field is empty, as the results base keeps it; reports show
// it translated (GroupName).
inline constexpr std::string_view NoClassName = TrNoop("results", "Sans classe");

struct ShooterScores {
    std::string name;
    std::string className;
    std::vector<int> scores; // one per target line, in the order of MatchScores::lines
    bool operator==(const ShooterScores&) const = default;
};

// A match's scores: the course's target lines in line order and one row per shooter, in the
// order of the file.
struct MatchScores {
    std::vector<int> lines;
    std::vector<ShooterScores> shooters;
    bool operator==(const MatchScores&) const = default;
};

// A scores file that cannot be taken: what() is the whole message in the language in use, naming
// the file, the row and (where there is one) the column.
class ScoresError : public std::runtime_error
{
public:
    explicit ScoresError(const std::string& message) : std::runtime_error(message) {}
};

// The largest scores file read: thousands of shooters fit in far less.
inline constexpr std::size_t ScoresFileMaxBytes = 16 * 1024 * 1024;

// Reads the bytes of a scores file for a course whose target lines are `targetLines` (in line
// order). `fileName` starts every message. Throws ScoresError at the first fault; nothing is
// returned half read.
MatchScores ParseScores(std::string_view bytes, std::string_view fileName,
                        const std::vector<int>& targetLines, Discipline discipline);
// The same from a file. Throws FileError when it cannot be read, ScoresError when refused.
MatchScores ReadScoresFile(const std::filesystem::path& name, const std::vector<int>& targetLines,
                           Discipline discipline);

// The scores as a file the reader takes back: ";"-separated, CR LF line ends, no BOM. Fields
// holding a ";" or a double quote are put in double quotes.
std::string ScoresFileBytes(const MatchScores& scores);

} // namespace ostrelin
