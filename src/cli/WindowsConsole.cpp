// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/WindowsConsole.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <shellapi.h>

#include <algorithm>

namespace ostrelin::cli
{

namespace
{

// Turns the command line into UTF-8 arguments and writes UTF-8 text to a standard stream. Both
// output functions go through WriteText, which asks whether the handle is a console: if so, the
// text becomes UTF-16 for WriteConsoleW; otherwise line ends become CR LF and the bytes go through
// WriteFile. A failed write comes back as false.
std::string ToUtf8(const wchar_t* text)
{
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    // The length -1 makes the size count the terminating NUL, so 1 means empty text and 0 a failed
    // conversion; both give an empty string.
    if (size <= 1)
        return {};
    std::string out(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    out.pop_back(); // the terminating NUL
    return out;
}

std::wstring ToUtf16(std::string_view text)
{
    if (text.empty())
        return {};
    const int length = static_cast<int>(text.size());
    const int size = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
    std::wstring out(static_cast<std::size_t>(std::max(size, 0)), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), length, out.data(), size);
    return out;
}

// WriteFile may take fewer bytes than offered, so the loop drops what was written and offers the
// rest, at most 1 MiB at a time. Success with nothing written counts as failure, otherwise the
// loop might not end.
bool WriteBytes(HANDLE handle, std::string_view bytes)
{
    while (!bytes.empty()) {
        DWORD written = 0;
        const auto size = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 20));
        if (::WriteFile(handle, bytes.data(), size, &written, nullptr) == 0 || written == 0)
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

bool WriteConsoleText(HANDLE handle, const std::wstring& text)
{
    std::wstring_view rest = text;
    while (!rest.empty()) {
        DWORD written = 0;
        const auto size = static_cast<DWORD>(std::min<std::size_t>(rest.size(), 8192));
        if (::WriteConsoleW(handle, rest.data(), size, &written, nullptr) == 0 || written == 0)
            return false;
        rest.remove_prefix(written);
    }
    return true;
}

bool WriteText(DWORD which, std::string_view text)
{
    if (text.empty())
        return true;
    const HANDLE handle = ::GetStdHandle(which);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE)
        return false;
    DWORD mode = 0;
    // GetConsoleMode succeeds only for a console handle, which tells a console from a file or a
    // pipe.
    if (::GetConsoleMode(handle, &mode) != 0)
        return WriteConsoleText(handle, ToUtf16(text));
    std::string windowsText;
    windowsText.reserve(text.size() + text.size() / 32);
    // Each LF gains a CR whatever precedes it, so the text must come with bare LF: "a\r\nb" would
    // come out with two CR.
    for (const char c : text) {
        if (c == '\n')
            windowsText += '\r';
        windowsText += c;
    }
    return WriteBytes(handle, windowsText);
}

} // namespace

std::vector<std::string> CommandLineArguments()
{
    std::vector<std::string> arguments;
    int count = 0;
    wchar_t** words = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (words == nullptr)
        return arguments;
    for (int k = 1; k < count; ++k)
        arguments.push_back(ToUtf8(words[k]));
    ::LocalFree(words);
    return arguments;
}

bool WriteStandardOutput(std::string_view text)
{
    return WriteText(STD_OUTPUT_HANDLE, text);
}

bool WriteStandardError(std::string_view text)
{
    return WriteText(STD_ERROR_HANDLE, text);
}

} // namespace ostrelin::cli
