// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CommandLine.h"

#include "text/PathText.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <system_error>

namespace ostrelin
{

namespace
{

// The toolkit's options that take the next argument as their value.
constexpr std::array<std::string_view, 12> OptionsWithValue = {
    "-platform",        "-platformpluginpath", "-platformtheme", "-plugin",
    "-qwindowgeometry", "-qwindowicon",        "-qwindowtitle",  "-display",
    "-style",           "-stylesheet",         "-session",       "-geometry"};

constexpr std::string_view ShowKeyword = "montrer";
// The line break belongs to the keyword, so the path starts right after it.
constexpr std::string_view OpenKeyword = "ouvrir\n";

} // namespace

std::optional<std::filesystem::path> FileArgument(const std::vector<std::string>& arguments)
{
    for (std::size_t k = 0; k < arguments.size(); ++k) {
        const std::string& argument = arguments[k];
        // The argument after "--" is taken even if it starts with a dash, which is how such a file
        // can be named.
        if (argument == "--")
            return k + 1 < arguments.size()
                       ? std::optional<std::filesystem::path>(PathFromUtf8(arguments[k + 1]))
                       : std::nullopt;
        // Skipped before front() is called, which needs at least one character.
        if (argument.empty())
            continue;
        if (argument.front() != '-')
            return PathFromUtf8(argument);
        const std::string_view name = std::string_view(argument).substr(
            argument.rfind("--", 0) == 0 ? 1 : 0); // "--style" is "-style"
        // Skips the value too, lest it pass for the file: in "--style fusion a.dat", "fusion" is
        // stepped over and "a.dat" is returned. "-style=fusion" is not in the list and carries its
        // own value, so nothing more is skipped.
        if (std::find(OptionsWithValue.begin(), OptionsWithValue.end(), name) !=
            OptionsWithValue.end())
            ++k;
    }
    return std::nullopt;
}

std::string InstanceMessage(const std::optional<std::filesystem::path>& file)
{
    if (!file)
        return std::string(ShowKeyword);
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(*file, error);
    if (error)
        absolute = *file;
    // Removes "." and ".." from the text alone: "/a/../b.dat" becomes "/b.dat".
    return std::string(OpenKeyword) + PathToUtf8(absolute.lexically_normal());
}

std::optional<InstanceRequest> ReadInstanceMessage(const std::string& message)
{
    if (message == ShowKeyword)
        return InstanceRequest{};
    if (message.rfind(OpenKeyword, 0) != 0 || message.size() == OpenKeyword.size())
        return std::nullopt;
    const std::string name = message.substr(OpenKeyword.size());
    // The length 2 is given because the set starts with a NUL, which would otherwise end the
    // string at once. A path with a NUL or a second line break makes the whole message invalid.
    if (name.find_first_of(std::string_view("\0\n", 2)) != std::string::npos)
        return std::nullopt;
    return InstanceRequest{PathFromUtf8(name)};
}

namespace
{

bool HasExtension(const std::filesystem::path& file, std::string_view extension)
{
    std::string found = PathToUtf8(file.extension());
    // Lowers ASCII letters only, whatever the locale, so `extension` must be given in lower case
    // with its dot.
    for (char& c : found)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    // A file named just ".dat" has no extension for std::filesystem and is refused.
    return found == extension && file.stem() != "";
}

} // namespace

bool IsCourseFileName(const std::filesystem::path& file)
{
    return HasExtension(file, ".dat");
}

bool IsStockFileName(const std::filesystem::path& file)
{
    return HasExtension(file, ".stk");
}

} // namespace ostrelin
