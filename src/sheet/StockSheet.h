// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostrelin
{

// The stock sheet: 4 columns by 51 rows. Row 0 headings, column 0 labels "Cible n", columns
// 1 silhouette, 2 hit zone, 3 reducer.
class TStockSheet
{
public:
    static constexpr int Columns = 4;
    static constexpr int Rows = 51;
    static constexpr int Lines = 50;

    TStockSheet(); // labels and headings, lines empty

    const std::string& cell(int column, int row) const; // throws std::out_of_range
    void setCell(int column, int row, std::string text);
    void writeLabels();
    void writeHeadings();
    void clearLines();
    void moveRow(int from, int to); // whole row, rows in between shift by one
    // A stock target: columns 1 and 2 both not blank.
    bool isStockTarget(int line) const;

    bool operator==(const TStockSheet&) const = default;

private:
    std::array<std::array<std::string, Columns>, Rows> m_cells; // [row][column]
};

// "Cible n" and the headings of columns 1 to 3, in the language in use (shown, never stored).
std::string StockLabel(int n);
std::string_view StockHeading(int column);

// The target lines of a stock file beyond the 50th, kept as the file's own bytes (Windows-1252)
// in one block, each line followed by CR LF: exactly what is written back after the sheet's
// targets. A stock of millions of lines then costs its size in memory, not many times it.
class KeptLines
{
public:
    // Adds a line, given without its line end.
    void appendLine(std::string_view line);
    // Lets `append` add whole lines straight to the block, each followed by CR LF; it returns
    // how many it added.
    template <typename Append> void appendLines(Append append) { m_count += append(m_bytes); }
    // Makes room for `bytes` bytes of lines in all, so that the block is not moved as it grows.
    void reserve(std::size_t bytes) { m_bytes.reserve(bytes); }
    std::size_t count() const { return m_count; }
    bool empty() const { return m_count == 0; }
    // The lines, each followed by CR LF.
    const std::string& bytes() const { return m_bytes; }
    void clear();
    // Calls `visit` with each line, without its line end, in their order.
    template <typename Visit> void forEachLine(Visit visit) const
    {
        std::string_view rest = m_bytes;
        while (!rest.empty()) {
            const std::size_t end = rest.find("\r\n");
            visit(rest.substr(0, end));
            rest.remove_prefix(end + 2);
        }
    }

    bool operator==(const KeptLines&) const = default;

private:
    std::string m_bytes;
    std::size_t m_count = 0;
};

// Everything the stock window works on: its sheet, the target lines of the file beyond the
// 50th (kept as read, written back after the sheet's targets), and the stock file in use.
struct StockState {
    TStockSheet sheet;
    KeptLines extraLines;      // target lines beyond the 50th, unchanged
    std::string lastStockFile; // LastStockFile: full path, empty when none
    bool readFailed = false;   // the last read of lastStockFile failed: no write-back
    // Where the stock file in use was read or written: its name then, and the file that name led
    // to (the target of a symbolic link found there, else the name). The write-back goes to that
    // file, so a link planted at the name later is replaced, never followed. When lastStockFile
    // has changed since, it is written itself, a link there replaced likewise.
    std::string readName;
    std::filesystem::path readFile;
};

} // namespace ostrelin
