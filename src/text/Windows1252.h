// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ostrelin
{

// The one codec between the program's UTF-8 texts and its single-byte Windows-1252 files.
// Every byte has a character: the five bytes that Windows-1252 leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) stand for the C1 control characters of the same value, so any file reads
// back byte for byte.

// The character of a Windows-1252 byte.
char32_t Windows1252ToCodePoint(unsigned char byte);
// The byte of a character, or nullopt when Windows-1252 cannot hold it.
std::optional<unsigned char> CodePointToWindows1252(char32_t codePoint);

// Windows-1252 bytes to UTF-8. Never fails.
std::string Windows1252ToUtf8(std::string_view bytes);
void AppendWindows1252AsUtf8(std::string& out, std::string_view bytes);

// UTF-8 to Windows-1252 bytes, appended to `out`. Returns false at the first character that
// Windows-1252 cannot hold or that is not valid UTF-8; `badOffset` (when given) then receives
// its byte offset in `utf8`, and `out` holds the bytes converted before it.
bool AppendUtf8AsWindows1252(std::string& out, std::string_view utf8,
                             std::size_t* badOffset = nullptr);
// The whole text, or nullopt when any character cannot be held.
std::optional<std::string> Utf8ToWindows1252(std::string_view utf8);

// The UTF-8 sequence that starts at `offset` (one byte when it is not valid UTF-8).
std::string_view Utf8SequenceAt(std::string_view utf8, std::size_t offset);

} // namespace ostrelin
