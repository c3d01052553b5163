// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileError.h"

#include "platform/Platform.h"
#include "text/DisplayedName.h"
#include "text/PathText.h"

#include <cerrno>

namespace ostrelin
{

std::string FileErrorMessage(int errorNumber)
{
    switch (errorNumber) {
    case ENOENT:
    case ENOTDIR:
        return "Fichier introuvable";
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
        return "Nom de fichier incorrect";
    case EMFILE:
    case ENFILE:
        return "Trop de fichiers ouverts";
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
        return "Accès au fichier refusé";
    case ErrorNotARegularFile:
        return "Ce n'est pas un fichier";
    case ErrorReadPastEnd:
        return "Lecture au-delà de la fin de fichier";
    case ErrorFileTooLarge:
        return "Fichier trop volumineux";
    case ENOSPC:
#ifdef EDQUOT // not on Windows
    case EDQUOT:
#endif
        return "Disque plein";
    default:
        return "Erreur E/S " + std::to_string(errorNumber);
    }
}

void ThrowFileError(int errorNumber)
{
    throw FileError(errorNumber, FileErrorMessage(errorNumber));
}

void ThrowNotAFile(const std::filesystem::path& name)
{
    const std::string reason = FileErrorMessage(ErrorNotARegularFile);
    throw FileError(ErrorNotARegularFile, reason + " : « " + DisplayedName(PathToUtf8(name)) + " »",
                    reason);
}

int FileErrorNumber(int errorNumber, const std::filesystem::path& name)
{
    if (errorNumber == ENOENT || errorNumber == ENOTDIR) {
        if (const int fault = platform::FileNameFault(name); fault != 0)
            return fault;
    }
    return errorNumber;
}

void ThrowFileError(int errorNumber, const std::filesystem::path& name)
{
    ThrowFileError(FileErrorNumber(errorNumber, name));
}

} // namespace ostrelin
