// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/CourseFile.h"

#include "platform/ScratchFile.h"
#include "platform/TextFile.h"
#include "sheet/CellText.h"
#include "sheet/CourseSheet.h"
#include "sheet/CourseState.h"
#include "text/PathText.h"
#include "text/StorableText.h"
#include "text/Windows1252.h"

namespace ostrelin
{

namespace
{

// Converts between the course sheet and its file, in which a target line starts with "||". Loading
// goes from ReadCourseLines, which splits lines into UTF-8 fields, through CourseFileContent to
// FillCourseSheet; saving builds all the bytes from the sheet before a file is written. The file
// puts the distance before the hit zone, the reverse of the sheet's columns, and the eight
// remaining columns are written as marks, "x" or "-". LoadCourse reads before it clears, so the
// sheet and its results change only once the file has been read.
constexpr int CourseFields = 10;

bool IsTargetLine(std::string_view line)
{
    return line.size() >= 2 && line[0] == '|' && line[1] == '|';
}

} // namespace

CourseFileContent ReadCourseLines(LineReader& reader)
{
    CourseFileContent content;
    std::string line;
    // The count is tested before the read: once the sheet is full, no line is taken here and lost
    // to the counting loop below.
    while (content.targets.size() < static_cast<std::size_t>(TCourseSheet::Lines) &&
           reader.readLineStart(line, TargetLineBytesRead)) {
        if (!IsTargetLine(line))
            continue;
        std::vector<std::string> fields = SplitFields(line, CourseFields);
        for (std::string& field : fields)
            field = Windows1252ToUtf8(field);
        content.targets.push_back(std::move(fields));
    }
    // The sheet is full: the further target lines are only counted, never held.
    while (reader.readLineStart(line, 2)) {
        if (IsTargetLine(line))
            ++content.droppedLines;
    }
    return content;
}

CourseFileContent ReadCourseFile(const std::filesystem::path& name)
{
    LineReader reader(name);
    return ReadCourseLines(reader);
}

void FillCourseSheet(TCourseSheet& sheet, const CourseFileContent& content)
{
    const std::size_t count =
        std::min(content.targets.size(), static_cast<std::size_t>(TCourseSheet::Lines));
    for (std::size_t k = 0; k < count; ++k) {
        const int line = static_cast<int>(k + 1);
        const std::vector<std::string>& fields = content.targets[k];
        const auto field = [&](std::size_t index) {
            return index < fields.size() ? fields[index] : std::string();
        };
        sheet.setCell(col::Distance, line, field(0));
        sheet.setCell(col::HitZone, line, field(1));
        // Column numbers start at 1 and field indexes at 0, so column 3 takes field index 2 and
        // column 10 takes index 9.
        for (int column = col::PosLibre; column <= col::Luminosite; ++column)
            sheet.setCell(column, line, field(static_cast<std::size_t>(column - 1)));
        // Undoes the "-" that AppendCourseLine writes for a blank cell, so that a blank saved and
        // reloaded is empty again. The comparison is exact: "- " would stay.
        for (int column = col::PosLibre; column <= col::Luminosite; ++column) {
            if (sheet.cell(column, line) == "-")
                sheet.setCell(column, line, std::string());
        }
    }
}

namespace
{

void AppendCourseLine(std::string& bytes, const TCourseSheet& sheet, int line)
{
    bytes += "||";
    AppendStoredField(bytes, sheet.trimmed(col::Distance, line), line, col::Distance,
                      ColumnHeading(col::Distance));
    bytes += "||";
    AppendStoredField(bytes, sheet.trimmed(col::HitZone, line), line, col::HitZone,
                      ColumnHeading(col::HitZone));
    bytes += "||";
    // Only whether the cell is filled is stored, not its text: any other entry comes back as "x".
    for (int column = col::PosLibre; column <= col::Luminosite; ++column)
        bytes += sheet.isBlank(column, line) ? "-||" : "x||";
    bytes += "\r\n";
}

bool HasStoredCell(const TCourseSheet& sheet, int line)
{
    for (int column = col::HitZone; column <= col::Luminosite; ++column)
        if (!sheet.isBlank(column, line))
            return true;
    return false;
}

} // namespace

std::string CourseFileBytes(const TCourseSheet& sheet)
{
    std::string bytes;
    for (int line = 1; line <= TCourseSheet::Lines; ++line) {
        if (!sheet.isBlank(col::Distance, line))
            AppendCourseLine(bytes, sheet, line);
    }
    return bytes;
}

std::string CourseFileBytesOfEveryLine(const TCourseSheet& sheet)
{
    // Searches up from the bottom, so blank lines between filled ones are kept and only the
    // trailing ones go. An empty sheet ends at 0 and gives no bytes.
    int last = TCourseSheet::Lines;
    while (last > 0 && !HasStoredCell(sheet, last))
        --last;
    std::string bytes;
    for (int line = 1; line <= last; ++line)
        AppendCourseLine(bytes, sheet, line);
    return bytes;
}

void WriteCourseFile(const TCourseSheet& sheet, const std::filesystem::path& name)
{
    WriteFileAtomically(name, CourseFileBytes(sheet));
}

void NewCourse(CourseState& state)
{
    state.sheet.clearLines();
    ResetResults(state);
}

LoadOutcome LoadCourse(CourseState& state, const std::optional<std::filesystem::path>& chosen)
{
    if (!chosen)
        return {};
    // Read whole first: a failed read throws here and the sheet stays as it was.
    const CourseFileContent content = ReadCourseFile(*chosen);
    // FillCourseSheet touches only the lines the file has, so without this clearing a short file
    // would leave old targets below its own.
    state.sheet.clearLines();
    ResetResults(state);
    FillCourseSheet(state.sheet, content);
    PadSheetCells(state.sheet);
    return {true, content.droppedLines};
}

std::filesystem::path WithCourseExtension(const std::filesystem::path& chosen)
{
    // "a.dat" stays as it is, "a" becomes "a.dat" and "a.DAT" becomes "a.DAT.dat".
    const std::string name = PathToUtf8(chosen);
    if (name.size() >= 4 && name.compare(name.size() - 4, 4, ".dat") == 0)
        return chosen;
    return PathFromUtf8(name + ".dat");
}

std::filesystem::path SaveCourse(const CourseState& state,
                                 const std::optional<std::filesystem::path>& chosen,
                                 const std::filesystem::path& appDir)
{
    if (chosen) {
        const std::filesystem::path target = WithCourseExtension(*chosen);
        WriteCourseFile(state.sheet, target);
        return target;
    }
    // Cancelled: the sheet is still written, to a scratch file of its own that goes away at
    // once, so a sheet that cannot be saved is reported as before and nothing is left behind.
    ScratchFile scratch(appDir, ".dat");
    scratch.write(CourseFileBytes(state.sheet));
    return {};
}

} // namespace ostrelin
