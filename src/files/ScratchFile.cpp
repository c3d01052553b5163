#include "files/ScratchFile.h"

#include "files/FileError.h"
#include "files/TextFile.h"

#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace ostrelin
{

ScratchFile::ScratchFile(const std::filesystem::path& folder, const std::string& extension)
{
    // Created exclusively, so an existing file (a user's "tempo.dat" or another scratch file)
    // is never opened, let alone overwritten.
    for (int attempt = 0;; ++attempt) {
        std::filesystem::path candidate = folder / ("tempo-" + RandomNameSuffix(8) + extension);
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            m_path = std::move(candidate);
            return;
        }
        if (errno != EEXIST || attempt >= 100)
            ThrowFileError(errno);
    }
}

ScratchFile::~ScratchFile()
{
    std::error_code ignored;
    std::filesystem::remove(m_path, ignored);
}

} // namespace ostrelin
