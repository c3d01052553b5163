// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Platform.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostrelin
{

// An INI file kept as its lines of bytes, so that writing a value replaces that value's own
// line and leaves every other byte of the file as it was.
//
// Format: a section head is "[name]" alone on its line (spaces around it allowed); an entry is
// "key=value". Section and key names compare without regard to ASCII case and to the spaces
// around them. The value is everything after the first "=", unchanged. Lines that are neither
// (comments, notes, empty lines) are kept and ignored. When a section or a key occurs twice,
// the first one counts.
class IniFile
{
public:
    IniFile() = default;
    // The lines of `bytes`: each ends at LF, its CR LF or LF kept as it was.
    static IniFile FromBytes(std::string_view bytes);
    // The largest file read: a settings file is a few hundred bytes, and one that is larger
    // than this is refused rather than held in memory.
    static constexpr std::size_t MaxBytes = std::size_t{1} << 20;
    // Reads the file whole. A file larger than MaxBytes throws FileError ErrorFileTooLarge;
    // with Links::Refuse a symbolic link throws FileError ELOOP. Throws FileError.
    static IniFile Read(const std::filesystem::path& name,
                        platform::File::Links links = platform::File::Links::Follow);

    // The raw value, or nullopt when the section or the key is missing.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    // The raw value, or the empty text when missing (the platform reader's behaviour).
    std::string readString(std::string_view section, std::string_view key) const;

    // Replaces the value on the key's own line (keeping its line end). A missing key goes at the
    // end of its section, after the section's last non-empty line; a missing section goes at the
    // end of the file, after one empty line when the file is not empty. New lines end with CR LF.
    // A value holding CR or LF throws std::invalid_argument.
    void setValue(std::string_view section, std::string_view key, std::string_view value);

    // The file's bytes.
    std::string bytes() const;
    // Writes the bytes atomically. Throws FileError.
    void write(const std::filesystem::path& name) const;

private:
    struct Line {
        std::string text;   // without its line end
        std::string ending; // "\r\n", "\n" or "" (a last line without a line end)
    };
    std::optional<std::string> sectionName(std::size_t index) const;
    std::optional<std::string_view> keyOf(std::size_t index) const;
    // [head, end) of the first section of that name; nullopt when missing.
    std::optional<std::pair<std::size_t, std::size_t>> findSection(std::string_view name) const;
    std::optional<std::size_t> findKey(std::size_t begin, std::size_t end,
                                       std::string_view key) const;
    void insertLine(std::size_t at, std::string text);

    std::vector<Line> m_lines;
};

// The rewrite that spaces the sections of a new settings file: the first line is copied; then
// for every further line, an empty line is written before a line that starts with "[" and ends
// with "]", and the line itself when it is not empty (so empty lines are dropped). Lines read
// as text lines, written with CR LF.
std::string SpaceSectionHeads(std::string_view bytes);

} // namespace ostrelin
