// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/StockFile.h"

#include "files/CourseFile.h"
#include "platform/ScratchFile.h"
#include "platform/TextFile.h"
#include "sheet/CellText.h"
#include "text/PathText.h"
#include "text/StorableText.h"
#include "text/Windows1252.h"

#include <algorithm>
#include <stdexcept>

namespace ostrelin
{

namespace
{

constexpr int StockFields = 3;

bool IsTargetLine(std::string_view line)
{
    return line.size() >= 2 && line[0] == '|' && line[1] == '|';
}

} // namespace

StockFileContent ReadStockLines(LineReader& reader)
{
    StockFileContent content;
    std::string line;
    // The sheet's targets: only as much of each line as its fields need.
    while (content.targets.size() < static_cast<std::size_t>(TStockSheet::Lines) &&
           reader.readLineStart(line, TargetLineBytesRead)) {
        if (!IsTargetLine(line))
            continue;
        const std::vector<std::string> fields = SplitFields(line, StockFields);
        content.targets.push_back({Windows1252ToUtf8(fields[0]), Windows1252ToUtf8(fields[1]),
                                   Windows1252ToUtf8(fields[2])});
    }
    // The further target lines are kept whole, to be written back unchanged after the sheet's
    // targets, each copied once from the read buffer into one block. Room for all the file's
    // bytes is asked for once: only the part used costs memory, and the block is never moved (a
    // move costs its size twice). Lines ended by LF alone gain a CR: at most a third more.
    const std::uintmax_t size = reader.sizeWhenOpened();
    const std::size_t room =
        size < std::uintmax_t{1} << 40 ? static_cast<std::size_t>(size + size / 3 + 2) : 0;
    content.extraLines.appendLines([&reader, room](std::string& block) {
        return reader.appendLinesStartingWith(block, "||", "\r\n", room);
    });
    return content;
}

StockFileContent ReadStockFile(const std::filesystem::path& name)
{
    LineReader reader(name);
    return ReadStockLines(reader);
}

void FillStockSheet(StockState& state, StockFileContent content)
{
    state.sheet.clearLines();
    const std::size_t count =
        std::min(content.targets.size(), static_cast<std::size_t>(TStockSheet::Lines));
    for (std::size_t k = 0; k < count; ++k) {
        const int line = static_cast<int>(k + 1);
        for (int column = 1; column <= StockFields; ++column)
            state.sheet.setCell(column, line,
                                content.targets[k][static_cast<std::size_t>(column - 1)]);
        if (state.sheet.cell(3, line) == "-")
            state.sheet.setCell(3, line, std::string());
    }
    state.extraLines = std::move(content.extraLines);
}

namespace
{

// The sheet's targets as the stock file's lines; the kept lines follow them in the file.
std::string SheetTargetBytes(const StockState& state)
{
    std::string bytes;
    const TStockSheet& sheet = state.sheet;
    for (int line = 1; line <= TStockSheet::Lines; ++line) {
        if (!sheet.isStockTarget(line))
            continue;
        for (int column = 1; column <= 2; ++column) {
            bytes += "||";
            AppendStoredField(bytes, TrimmedText(sheet.cell(column, line)), line, column,
                              StockHeading(column));
        }
        bytes += "||";
        const std::string_view reducer = TrimmedText(sheet.cell(3, line));
        if (reducer.empty())
            bytes += "-";
        else
            AppendStoredField(bytes, reducer, line, 3, StockHeading(3));
        bytes += "||\r\n";
    }
    return bytes;
}

void WriteStockFile(const StockState& state, const std::filesystem::path& name, LinkHandling links)
{
    const std::string sheetBytes = SheetTargetBytes(state);
    WritePartsAtomically(name, {sheetBytes, state.extraLines.bytes()}, links);
}

// The file a read of `name` reached: the one a link there led to, else `name`.
std::filesystem::path FileReadThrough(const std::filesystem::path& name)
{
    return FileReplacedBy(name);
}

} // namespace

std::string StockFileBytes(const StockState& state)
{
    return SheetTargetBytes(state) + state.extraLines.bytes();
}

void WriteStockFile(const StockState& state, const std::filesystem::path& name)
{
    WriteStockFile(state, name, LinkHandling::Follow);
}

std::string FileNamePart(std::string_view path)
{
    const std::size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

void StartupLoadStock(StockState& state)
{
    state.readFailed = false;
    if (state.lastStockFile.empty())
        return;
    try {
        state.readName = state.lastStockFile;
        state.readFile = FileReadThrough(PathFromUtf8(state.lastStockFile));
        FillStockSheet(state, ReadStockFile(PathFromUtf8(state.lastStockFile)));
    } catch (...) {
        // The name stays, so the settings still name the file; nothing is written back to it.
        state.sheet.clearLines();
        state.extraLines.clear();
        state.readFailed = true;
        throw;
    }
}

void WriteBackStock(const StockState& state)
{
    if (state.lastStockFile.empty() || state.readFailed)
        return;
    // Written where the read went: a link put at the name since then is replaced by the file,
    // so that the write never reaches a file the stock was not read from.
    const std::filesystem::path target =
        state.readName == state.lastStockFile ? state.readFile : PathFromUtf8(state.lastStockFile);
    WriteStockFile(state, target, LinkHandling::Replace);
}

void NewStock(StockState& state)
{
    state.sheet.clearLines();
    state.extraLines.clear();
    state.lastStockFile.clear();
    state.readName.clear();
    state.readFile.clear();
    state.readFailed = false;
}

bool LoadStock(StockState& state, const std::optional<std::filesystem::path>& chosen)
{
    if (!chosen)
        return false;
    // Read whole first: a failed read throws here and nothing changes.
    std::filesystem::path readThrough = FileReadThrough(*chosen);
    StockFileContent content = ReadStockFile(*chosen);
    FillStockSheet(state, std::move(content));
    state.lastStockFile = PathToUtf8(*chosen);
    state.readName = state.lastStockFile;
    state.readFile = std::move(readThrough);
    state.readFailed = false;
    return true;
}

std::filesystem::path WithStockExtension(const std::filesystem::path& chosen)
{
    const std::string name = PathToUtf8(chosen);
    if (name.size() >= 4 && name.compare(name.size() - 4, 4, ".stk") == 0)
        return chosen;
    return PathFromUtf8(name + ".stk");
}

std::filesystem::path SaveStock(StockState& state,
                                const std::optional<std::filesystem::path>& chosen,
                                const std::filesystem::path& appDir)
{
    if (chosen) {
        const std::filesystem::path target = WithStockExtension(*chosen);
        WriteStockFile(state, target);
        state.lastStockFile = PathToUtf8(target);
        state.readName = state.lastStockFile;
        state.readFile = FileReadThrough(target);
        state.readFailed = false;
        return target;
    }
    // Cancelled: the stock file in use stays; the sheet goes to a scratch file of its own that
    // is removed at once, so a stock that cannot be saved is still reported.
    ScratchFile scratch(appDir, ".stk");
    scratch.write(SheetTargetBytes(state));
    scratch.write(state.extraLines.bytes());
    return {};
}

} // namespace ostrelin
