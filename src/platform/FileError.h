// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// UnsavableTextError, the other failure of a write, stands with the text it refuses.
#include "text/StorableText.h"

#include <filesystem>
#include <stdexcept>
#include <string>

namespace ostrelin
{

// A failed file operation. what() is the final message in the language in use ("Fichier
// introuvable", "Disque plein", "Erreur E/S 71", ...), mapped from errno; errorNumber() is that
// errno, or on Windows the system's own error code when it has no errno equivalent.
class FileError : public std::runtime_error
{
public:
    FileError(int errorNumber, const std::string& message)
        : std::runtime_error(message), m_errorNumber(errorNumber), m_reason(message)
    {
    }
    // A message that names the file, and the same without the name, for a caller that puts the
    // name before it.
    FileError(int errorNumber, const std::string& message, const std::string& reason)
        : std::runtime_error(message), m_errorNumber(errorNumber), m_reason(reason)
    {
    }
    int errorNumber() const { return m_errorNumber; }
    // The message without the file's name: what() when it does not name the file.
    const std::string& reason() const { return m_reason; }

private:
    int m_errorNumber;
    std::string m_reason;
};

// Not an errno value: a read that went past the end of a file.
inline constexpr int ErrorReadPastEnd = -1;
// Not an errno value: the name is not a regular file (a folder, a FIFO, a device, a socket),
// which the program never reads or replaces.
inline constexpr int ErrorNotARegularFile = -2;
// Not an errno value: a file larger than the program reads whole (a settings file).
inline constexpr int ErrorFileTooLarge = -3;

// The message, in the language in use, for an errno value (or one of the values above).
std::string FileErrorMessage(int errorNumber);
// Throws FileError for errno value `errorNumber`.
[[noreturn]] void ThrowFileError(int errorNumber);

// Throws FileError(ErrorNotARegularFile) naming `name`: "Ce n'est pas un fichier : « name »".
[[noreturn]] void ThrowNotAFile(const std::filesystem::path& name);

// The errno value to report for a failed operation on the file `name`: `errorNumber`, except
// that a name the system cannot take at all reports why (EINVAL, ENAMETOOLONG) where the system
// only said that the file is not there (ENOENT, ENOTDIR), as it does for a name too long for
// any file system that lies in a missing folder. The user then reads "Nom de fichier
// incorrect", the true reason, rather than "Fichier introuvable".
int FileErrorNumber(int errorNumber, const std::filesystem::path& name);
// Throws FileError for a failed operation on `name` (see FileErrorNumber).
[[noreturn]] void ThrowFileError(int errorNumber, const std::filesystem::path& name);

} // namespace ostrelin
