// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/IniFile.h"

#include "platform/FileError.h"
#include "platform/Platform.h"
#include "platform/TextFile.h"

#include <stdexcept>

namespace ostrelin
{

namespace
{

// Keeps an INI file as a list of lines with their own line ends and edits single values in it.
// FromBytes cuts the bytes up and bytes() joins them again, so a file read and written without an
// edit comes out identical. Lookups interpret the lines afresh each time: findSection gives a
// range of line indexes, findKey searches it, and value or setValue works on the line found.
std::string_view TrimSpaces(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Only A to Z are folded; the bytes of accented letters must match exactly, so "É" and "é" differ.
bool EqualNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
        char x = a[k];
        char y = b[k];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

std::string ReadWholeFile(const std::filesystem::path& name, platform::File::Links links)
{
    // Every byte, byte 26 included, since the lines are written back exactly.
    platform::File file = platform::File::OpenForReading(name, links);
    if (file.sizeWhenOpened() > IniFile::MaxBytes)
        ThrowFileError(ErrorFileTooLarge);
    std::string bytes;
    char buffer[16 * 1024];
    while (const std::size_t got = file.read(buffer, sizeof buffer)) {
        // A file that grows while it is read is held no further than the limit either.
        if (bytes.size() + got > IniFile::MaxBytes)
            ThrowFileError(ErrorFileTooLarge);
        bytes.append(buffer, got);
    }
    return bytes;
}

} // namespace

// Only one CR before the LF belongs to the line end. "a=1\r\nb=2" gives "a=1" ended by CR LF, then
// "b=2" with an empty ending.
IniFile IniFile::FromBytes(std::string_view bytes)
{
    IniFile ini;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t lf = bytes.find('\n', pos);
        Line line;
        if (lf == std::string_view::npos) {
            line.text = std::string(bytes.substr(pos));
            pos = bytes.size();
        } else {
            std::string_view text = bytes.substr(pos, lf - pos);
            if (!text.empty() && text.back() == '\r') {
                text.remove_suffix(1);
                line.ending = "\r\n";
            } else {
                line.ending = "\n";
            }
            line.text = std::string(text);
            pos = lf + 1;
        }
        ini.m_lines.push_back(std::move(line));
    }
    return ini;
}

IniFile IniFile::Read(const std::filesystem::path& name, platform::File::Links links)
{
    return FromBytes(ReadWholeFile(name, links));
}

std::optional<std::string> IniFile::sectionName(std::size_t index) const
{
    const std::string_view text = TrimSpaces(m_lines[index].text);
    // The length test also keeps front and back from being called on empty text. "[ a ]" gives
    // "a", and "[]" an empty name.
    if (text.size() < 2 || text.front() != '[' || text.back() != ']')
        return std::nullopt;
    return std::string(TrimSpaces(text.substr(1, text.size() - 2)));
}

// The view points into the line's own text and is valid only until that line is changed or moved.
// A line such as "=5" or ";a=1" has no key.
std::optional<std::string_view> IniFile::keyOf(std::size_t index) const
{
    const std::string_view text = m_lines[index].text;
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    const std::string_view key = TrimSpaces(text.substr(0, equals));
    if (key.empty() || key.front() == ';' || key.front() == '#')
        return std::nullopt;
    return key;
}

std::optional<std::pair<std::size_t, std::size_t>> IniFile::findSection(std::string_view name) const
{
    const std::string_view wanted = TrimSpaces(name);
    for (std::size_t k = 0; k < m_lines.size(); ++k) {
        const std::optional<std::string> head = sectionName(k);
        if (!head || !EqualNoCase(*head, wanted))
            continue;
        std::size_t end = k + 1;
        while (end < m_lines.size() && !sectionName(end))
            ++end;
        return std::make_pair(k, end);
    }
    return std::nullopt;
}

std::optional<std::size_t> IniFile::findKey(std::size_t begin, std::size_t end,
                                            std::string_view key) const
{
    const std::string_view wanted = TrimSpaces(key);
    for (std::size_t k = begin; k < end; ++k) {
        const std::optional<std::string_view> found = keyOf(k);
        if (found && EqualNoCase(*found, wanted))
            return k;
    }
    return std::nullopt;
}

std::optional<std::string> IniFile::value(std::string_view section, std::string_view key) const
{
    const auto range = findSection(section);
    if (!range)
        return std::nullopt;
    const auto line = findKey(range->first + 1, range->second, key);
    if (!line)
        return std::nullopt;
    const std::string& text = m_lines[*line].text;
    // Only the first "=" separates, and spaces are kept: "k = a=b" gives " a=b".
    return text.substr(text.find('=') + 1);
}

std::string IniFile::readString(std::string_view section, std::string_view key) const
{
    return value(section, key).value_or(std::string());
}

// `at` may equal the number of lines, which appends. Lines from `at` on shift down by one, so
// indexes found earlier no longer fit them.
void IniFile::insertLine(std::size_t at, std::string text)
{
    // The line before the new one gets a line end if it was the unended last line.
    if (at > 0 && m_lines[at - 1].ending.empty())
        m_lines[at - 1].ending = "\r\n";
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(at),
                   Line{std::move(text), "\r\n"});
}

void IniFile::setValue(std::string_view section, std::string_view key, std::string_view value)
{
    // Tested before anything is touched: a break inside a value would turn into an extra line on
    // the next read.
    if (value.find_first_of("\r\n") != std::string_view::npos)
        throw std::invalid_argument("INI value with a line break");
    const std::string keyText(TrimSpaces(key));
    const auto range = findSection(section);
    if (!range) {
        if (!m_lines.empty() && !TrimSpaces(m_lines.back().text).empty())
            insertLine(m_lines.size(), std::string());
        insertLine(m_lines.size(), "[" + std::string(TrimSpaces(section)) + "]");
        insertLine(m_lines.size(), keyText + "=" + std::string(value));
        return;
    }
    if (const auto line = findKey(range->first + 1, range->second, key)) {
        std::string& text = m_lines[*line].text;
        // Copied out because keyOf returns a view into the text about to be overwritten. The key
        // keeps its spelling but not the spaces around it: " Key = 1" set to "2" becomes "Key=2".
        const std::string existingKey(*keyOf(*line));
        text = existingKey + "=" + std::string(value);
        return;
    }
    // Steps back over blank lines so that the entry joins its section. With "[a]", "x=1", a blank
    // line and "[b]", the range is 0 to 3 and the new line goes in at 2, above the blank.
    std::size_t at = range->second;
    while (at > range->first + 1 && TrimSpaces(m_lines[at - 1].text).empty())
        --at;
    insertLine(at, keyText + "=" + std::string(value));
}

std::string IniFile::bytes() const
{
    std::string out;
    for (const Line& line : m_lines) {
        out += line.text;
        out += line.ending;
    }
    return out;
}

void IniFile::write(const std::filesystem::path& name) const
{
    WriteFileAtomically(name, bytes());
}

std::string SpaceSectionHeads(std::string_view bytes)
{
    LineReader reader = LineReader::OverBytes(bytes);
    std::string out;
    std::string line;
    // The first line is handled apart so that a head at the top gets no empty line above it.
    if (!reader.readLine(line))
        return out;
    out += line + "\r\n";
    while (reader.readLine(line)) {
        // The emptiness test must come first, as front and back need a character. "[a]", "x=1",
        // "[b]" comes out with one empty line, just before "[b]".
        if (!line.empty() && line.front() == '[' && line.back() == ']')
            out += "\r\n";
        if (!line.empty())
            out += line + "\r\n";
    }
    return out;
}

} // namespace ostrelin
