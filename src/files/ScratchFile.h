#pragma once

#include <filesystem>
#include <string>

namespace ostrelin
{

// A scratch file created exclusively under a unique name ("tempo-XXXXXX" plus the extension)
// in a folder, removed when the object goes away, whatever happened meanwhile. It never touches
// a user's file named "tempo.dat" or "tempo.stk". Throws FileError when it cannot be created.
class ScratchFile
{
public:
    ScratchFile(const std::filesystem::path& folder, const std::string& extension);
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace ostrelin
