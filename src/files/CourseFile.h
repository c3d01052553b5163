// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/SplitFields.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostrelin
{

struct CourseState;
class TCourseSheet;
class LineReader;

// How much of a target line the readers hold to find its fields: real lines are a few dozen
// bytes, and a longer one (a hostile or damaged file, a sparse file of gigabytes) is cut there,
// its rest passed over without being held, as if the line ended at that length.
inline constexpr std::size_t TargetLineBytesRead = 64 * 1024;

// What a course file holds: the fields of its first 50 target lines (f1..f10 each) and how many
// further target lines were dropped.
struct CourseFileContent {
    std::vector<std::vector<std::string>> targets; // at most 50, each of 10 fields
    long long droppedLines = 0;
};

// Reads the whole file (Windows-1252, converted to UTF-8). Throws FileError.
CourseFileContent ReadCourseFile(const std::filesystem::path& name);
// The same from a line reader: only the first 50 target lines are held, the others counted.
CourseFileContent ReadCourseLines(LineReader& reader);
// Writes the fields into an emptied sheet: f1 to column 2, f2 to column 1, f3..f10 to columns
// 3..10, then "-" in columns 3 to 10 is emptied.
void FillCourseSheet(TCourseSheet& sheet, const CourseFileContent& content);
// The exact bytes of the course file of a sheet. Throws UnsavableTextError.
std::string CourseFileBytes(const TCourseSheet& sheet);
// The same format, keeping every line up to the last one with a cell filled in, in its place:
// lines without a distance too, a blank line as a line of empty fields. The course file reader
// gives the sheet back as it was. Throws UnsavableTextError.
std::string CourseFileBytesOfEveryLine(const TCourseSheet& sheet);
// Writes the course file atomically (temporary file beside it, then rename). Throws FileError
// or UnsavableTextError; on failure the previous file is untouched.
void WriteCourseFile(const TCourseSheet& sheet, const std::filesystem::path& name);

// The course commands. `chosen` is the file name from the dialog, or nullopt when cancelled.
void NewCourse(CourseState& state);

struct LoadOutcome {
    bool loaded = false;        // false: cancelled, nothing changed
    long long droppedLines = 0; // target lines beyond the 50th, not loaded
};
// On success the sheet holds the file in padded form and the results are reset; the window then
// clears its wind buttons. Cancelled or failed (FileError thrown): the sheet is as before.
LoadOutcome LoadCourse(CourseState& state, const std::optional<std::filesystem::path>& chosen);

// The ".dat" rule: appended unless the name ends exactly (case-sensitively) in ".dat".
std::filesystem::path WithCourseExtension(const std::filesystem::path& chosen);
// Saves to the chosen name (with the ".dat" rule). Cancelled: writes a unique scratch file in
// appDir and removes it, as the command always did; a user file "tempo.dat" is never touched.
// Returns the path written (empty when cancelled).
std::filesystem::path SaveCourse(const CourseState& state,
                                 const std::optional<std::filesystem::path>& chosen,
                                 const std::filesystem::path& appDir);

} // namespace ostrelin
