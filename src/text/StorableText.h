// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace ostrelin
{

// A text that a file cannot hold unchanged ("|", a line break, a character outside
// Windows-1252). what() names the line and the column. Nothing was written.
class UnsavableTextError : public std::runtime_error
{
public:
    explicit UnsavableTextError(const std::string& message) : std::runtime_error(message) {}
};

// Whether a UTF-8 text can go into a text file and read back unchanged.
enum class TextProblem {
    None,
    Bar,         // "|": it would be taken for a field separator
    LineBreak,   // CR or LF
    EndOfFile,   // byte 26: the readers stop there
    Unencodable, // not in Windows-1252, or not valid UTF-8
    Control,     // a control character other than tab, CR, LF and byte 26 (NUL, ESC, U+0085...)
};

struct TextCheck {
    TextProblem problem = TextProblem::None;
    std::string character; // the offending character (UTF-8) when Unencodable or Control
};

// The ASCII characters a stored field may not hold, and those a line kept as read may not hold
// (a lone CR inside a line reads back as it was, since only LF ends a line).
inline constexpr std::string_view FieldForbidden = "|\r\n\x1A";
inline constexpr std::string_view LineForbidden = "\n\x1A";

// The first problem of a text: one of the `forbidden` characters, or a character outside
// Windows-1252.
TextCheck CheckStorableText(std::string_view utf8, std::string_view forbidden);

// The first problem of a text pasted into a cell: a control character, which a user never
// means to put in a course, or what CheckStorableText finds with FieldForbidden.
TextCheck CheckPastedText(std::string_view utf8);

// The message, in the language in use, for a cell that cannot be stored: names its line and
// column.
std::string UnsavableCellMessage(int line, int column, std::string_view heading,
                                 const TextCheck& check);
// The message, in the language in use, for a text pasted into a cell that could not be stored:
// names the line and column it would have gone to; nothing is pasted.
std::string UnpastableCellMessage(int line, int column, std::string_view heading,
                                  const TextCheck& check);
// The message, in the language in use, for a line of a file that cannot be written.
std::string UnsavableLineMessage(int line, const TextCheck& check);

// Appends the Windows-1252 bytes of a stored field (a cell's trimmed text), or throws
// UnsavableTextError naming the cell.
void AppendStoredField(std::string& out, std::string_view utf8, int line, int column,
                       std::string_view heading);
// Appends the Windows-1252 bytes of a whole line kept as read ("|" allowed), or throws
// UnsavableTextError naming the line.
void AppendStoredLine(std::string& out, std::string_view utf8, int line);

} // namespace ostrelin
