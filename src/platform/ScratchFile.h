// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Platform.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace ostrelin
{

// A scratch file created exclusively under a unique name ("tempo-XXXXXXXX" plus the extension)
// in a folder, removed when the object goes away, whatever happened meanwhile. It never touches
// a user's file named "tempo.dat" or "tempo.stk". Its content is written and read back through
// the descriptor that created it, never by its name again: in a folder others may write, the
// name may meanwhile lead to someone else's file. Throws FileError when it cannot be created.
class ScratchFile
{
public:
    // The start of the names of scratch files; what follows is their unique part.
    static constexpr std::string_view NamePrefix = "tempo-";

    ScratchFile(const std::filesystem::path& folder, const std::string& extension);
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const std::filesystem::path& path() const { return m_path; }

    // Writes `bytes` after what was written before and puts them on the disk, so that a full
    // disk or a failing device is reported. Throws FileError.
    void write(std::string_view bytes);
    // Everything written so far. Throws FileError.
    std::string readBack();

private:
    std::filesystem::path m_path;
    std::optional<platform::File> m_file;
};

} // namespace ostrelin
