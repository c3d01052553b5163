/*
 * Keeps a grid of stock targets, with headings in row 0 and labels in column 0, and carries it to
 * and from a text file whose target lines start with two bars. A load parses the file into a
 * StockFileContent and only then fills the StockState; a save rebuilds the bytes from the sheet
 * and appends the target lines that did not fit in it. The commands share lastStockFile and
 * readFailed: a failed start-up load blocks the write-back at exit until a new stock, a successful
 * load or a confirmed save clears the flag.
 */
#include "files/StockSheet.h"

#include "files/CourseFile.h"
#include "files/ScratchFile.h"
#include "files/StorableText.h"
#include "files/TextFile.h"
#include "files/Windows1252.h"
#include "sheet/CellText.h"

#include <algorithm>
#include <stdexcept>

namespace ostrelin
{

namespace
{

constexpr int StockFields = 3;

// Index 0 passes on both axes, because headings and labels are stored as ordinary cells.
void CheckIndexes(int column, int row)
{
    if (column < 0 || column >= TStockSheet::Columns || row < 0 || row >= TStockSheet::Rows) {
        throw std::out_of_range("TStockSheet: cell (" + std::to_string(column) + ", " +
                                std::to_string(row) + ") is outside the sheet");
    }
}

bool IsTargetLine(std::string_view line)
{
    return line.size() >= 2 && line[0] == '|' && line[1] == '|';
}

} // namespace

std::string StockLabel(int n)
{
    return "Cible " + std::to_string(n);
}

// The views point at string literals, so they stay valid after the return. A column outside 1 to 3
// gives an empty view.
std::string_view StockHeading(int column)
{
    switch (column) {
    case 1:
        return "Silhouette cible";
    case 2:
        return "Hit Zone (mm)";
    case 3:
        return "Réducteur de HZ (mm)";
    default:
        return {};
    }
}

TStockSheet::TStockSheet()
{
    writeLabels();
    writeHeadings();
}

const std::string& TStockSheet::cell(int column, int row) const
{
    CheckIndexes(column, row);
    return m_cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void TStockSheet::setCell(int column, int row, std::string text)
{
    CheckIndexes(column, row);
    m_cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = std::move(text);
}

void TStockSheet::writeLabels()
{
    for (int line = 1; line <= Lines; ++line)
        setCell(0, line, StockLabel(line));
}

void TStockSheet::writeHeadings()
{
    setCell(0, 0, std::string());
    for (int column = 1; column < Columns; ++column)
        setCell(column, 0, std::string(StockHeading(column)));
}

// Both loops start at 1, so the headings and the line labels survive.
void TStockSheet::clearLines()
{
    for (int line = 1; line <= Lines; ++line) {
        for (int column = 1; column < Columns; ++column)
            setCell(column, line, std::string());
    }
}

void TStockSheet::moveRow(int from, int to)
{
    if (from < 1 || from > Lines || to < 1 || to > Lines)
        throw std::out_of_range("TStockSheet: row move outside lines 1 to 50");
    // The rows in between shift by one to fill the gap. Moving 2 to 5 brings rows 3, 4 and 5 up to
    // 2, 3 and 4 and puts the old row 2 at 5; moving 5 to 2 does the reverse. Column 0 travels
    // with its row, so the labels follow the order of the rows until writeLabels numbers them
    // again.
    auto first = m_cells.begin();
    if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else if (from > to)
        std::rotate(first + to, first + from, first + from + 1);
}

// The third column may stay blank. A row that fails this test is left out of the saved file, so
// the targets below it move up at the next load.
bool TStockSheet::isStockTarget(int line) const
{
    return !IsBlank(cell(1, line)) && !IsBlank(cell(2, line));
}

StockFileContent ReadStockLines(LineReader& reader)
{
    StockFileContent content;
    std::string line;
    while (reader.readLineIfStartsWith(line, "||")) {
        if (!IsTargetLine(line))
            continue;
        if (content.targets.size() < static_cast<std::size_t>(TStockSheet::Lines)) {
            const std::vector<std::string> fields = SplitFields(line, StockFields);
            content.targets.push_back({Windows1252ToUtf8(fields[0]), Windows1252ToUtf8(fields[1]),
                                       Windows1252ToUtf8(fields[2])});
        } else {
            // Kept whole, to be written back unchanged after the sheet's targets.
            content.extraLines.push_back(Windows1252ToUtf8(line));
        }
    }
    return content;
}

StockFileContent ReadStockFile(const std::filesystem::path& name)
{
    LineReader reader(name);
    return ReadStockLines(reader);
}

void FillStockSheet(StockState& state, const StockFileContent& content)
{
    // Cleared first, so that a file with fewer targets than the sheet leaves no old ones behind.
    state.sheet.clearLines();
    const std::size_t count =
        std::min(content.targets.size(), static_cast<std::size_t>(TStockSheet::Lines));
    for (std::size_t k = 0; k < count; ++k) {
        const int line = static_cast<int>(k + 1);
        for (int column = 1; column <= StockFields; ++column)
            state.sheet.setCell(column, line,
                                content.targets[k][static_cast<std::size_t>(column - 1)]);
        // A lone dash is how the file marks an empty reducer; StockFileBytes puts it back when
        // saving.
        if (state.sheet.cell(3, line) == "-")
            state.sheet.setCell(3, line, std::string());
    }
    state.extraLines = content.extraLines;
}

// A row holding A, 45 and a blank reducer becomes "||A||45||-||" and a CR LF.
std::string StockFileBytes(const StockState& state)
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
    for (std::size_t k = 0; k < state.extraLines.size(); ++k) {
        // Numbering goes on from the sheet's last line, so the first kept line is 51 for a sheet
        // of 50, even when blank rows were skipped above.
        AppendStoredLine(bytes, state.extraLines[k], TStockSheet::Lines + 1 + static_cast<int>(k));
        bytes += "\r\n";
    }
    return bytes;
}

void WriteStockFile(const StockState& state, const std::filesystem::path& name)
{
    // The bytes are complete before the write begins, so text that cannot be stored throws with
    // the existing file untouched.
    WriteFileAtomically(name, StockFileBytes(state));
}

std::string FileNamePart(std::string_view path)
{
    const std::size_t slash = path.find_last_of('/');
    // Without a slash the whole text is the name; a path ending in one gives an empty name.
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

void StartupLoadStock(StockState& state)
{
    state.readFailed = false;
    if (state.lastStockFile.empty())
        return;
    try {
        const StockFileContent content = ReadStockFile(state.lastStockFile);
        FillStockSheet(state, content);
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
    // After a failed read the sheet is empty, and writing it would wipe the targets still in the
    // file.
    if (state.lastStockFile.empty() || state.readFailed)
        return;
    WriteStockFile(state, state.lastStockFile);
}

void NewStock(StockState& state)
{
    state.sheet.clearLines();
    state.extraLines.clear();
    // With no name, WriteBackStock writes nothing until a load or a confirmed save sets one.
    state.lastStockFile.clear();
    state.readFailed = false;
}

bool LoadStock(StockState& state, const std::optional<std::filesystem::path>& chosen)
{
    if (!chosen)
        return false;
    // Read whole first: a failed read throws here and nothing changes.
    const StockFileContent content = ReadStockFile(*chosen);
    FillStockSheet(state, content);
    state.lastStockFile = chosen->string();
    state.readFailed = false;
    return true;
}

std::filesystem::path WithStockExtension(const std::filesystem::path& chosen)
{
    const std::string& name = chosen.native();
    // The size test keeps the subtraction from wrapping on short names. The comparison is
    // case-sensitive: "a.STK" becomes "a.STK.stk".
    if (name.size() >= 4 && name.compare(name.size() - 4, 4, ".stk") == 0)
        return chosen;
    return std::filesystem::path(name + ".stk");
}

std::filesystem::path SaveStock(StockState& state,
                                const std::optional<std::filesystem::path>& chosen,
                                const std::filesystem::path& appDir)
{
    if (chosen) {
        const std::filesystem::path target = WithStockExtension(*chosen);
        // Written before the state changes, so a failure leaves the previous stock file in use.
        WriteStockFile(state, target);
        state.lastStockFile = target.string();
        state.readFailed = false;
        return target;
    }
    // Cancelled: the stock file in use stays; the sheet goes to a scratch file of its own that
    // is removed at once, so a stock that cannot be saved is still reported.
    const ScratchFile scratch(appDir, ".stk");
    // If this throws, the scratch object's destructor still removes the file.
    WriteStockFile(state, scratch.path());
    return {};
}

} // namespace ostrelin
