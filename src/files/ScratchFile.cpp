#include "files/ScratchFile.h"

#include "files/FileError.h"
#include "files/Platform.h"
#include "files/TextFile.h"

#include <cerrno>
#include <system_error>

namespace ostrelin
{

ScratchFile::ScratchFile(const std::filesystem::path& folder, const std::string& extension)
{
    // Created exclusively, so an existing file (a user's "tempo.dat" or another scratch file)
    // is never opened, let alone overwritten.
    for (int attempt = 0;; ++attempt) {
        std::filesystem::path candidate = folder / ("tempo-" + RandomNameSuffix(8) + extension);
        if (platform::File::CreateNew(candidate)) {
            m_path = std::move(candidate);
            return;
        }
        if (attempt >= 100)
            ThrowFileError(EEXIST);
    }
}

ScratchFile::~ScratchFile()
{
    std::error_code ignored;
    std::filesystem::remove(m_path, ignored);
}

} // namespace ostrelin
