// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Paths and the program's texts, which are UTF-8. On POSIX a path is its bytes, taken and given
// unchanged; on Windows it is UTF-16, converted from and to UTF-8 here, so that no name the
// user chose is changed by the conversion of a code page.

#include <filesystem>
#include <string>
#include <string_view>

namespace ostrelin
{

inline std::filesystem::path PathFromUtf8(std::string_view text)
{
#ifdef _WIN32
    return std::filesystem::path(
        std::u8string_view(reinterpret_cast<const char8_t*>(text.data()), text.size()));
#else
    return std::filesystem::path(std::string(text));
#endif
}

inline std::string PathToUtf8(const std::filesystem::path& path)
{
#ifdef _WIN32
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
#else
    return path.string();
#endif
}

} // namespace ostrelin
