// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ScratchFile.h"

#include "platform/FileError.h"
#include "platform/TextFile.h"

#include <cerrno>
#include <system_error>

namespace ostrelin
{

ScratchFile::ScratchFile(const std::filesystem::path& folder, const std::string& extension)
{
    // Created exclusively, so an existing file (a user's "tempo.dat" or another scratch file)
    // is never opened, let alone overwritten.
    for (int attempt = 0;; ++attempt) {
        std::filesystem::path candidate =
            folder / (std::string(NamePrefix) + RandomNameSuffix(8) + extension);
        m_file = platform::File::CreateNew(candidate);
        if (m_file) {
            m_path = std::move(candidate);
            return;
        }
        if (attempt >= 100)
            ThrowFileError(EEXIST);
    }
}

ScratchFile::~ScratchFile()
{
    m_file.reset();
    // Removes the name only: had someone put a link in its place, the link goes, never the file
    // it points to.
    std::error_code ignored;
    std::filesystem::remove(m_path, ignored);
}

void ScratchFile::write(std::string_view bytes)
{
    WriteAllBytes(*m_file, bytes);
    m_file->flushToDisk();
}

std::string ScratchFile::readBack()
{
    m_file->rewind();
    std::string bytes;
    char buffer[16 * 1024];
    while (const std::size_t got = m_file->read(buffer, sizeof buffer))
        bytes.append(buffer, got);
    return bytes;
}

} // namespace ostrelin
