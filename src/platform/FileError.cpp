// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileError.h"

#include "platform/Platform.h"
#include "text/DisplayedName.h"
#include "text/PathText.h"
#include "text/Translation.h"

#include <cerrno>

namespace ostrelin
{

// Groups the error numbers by what the user can understand, so several causes share one message. A
// number without a case of its own appears in the text, which keeps it identifiable.
std::string FileErrorMessage(int errorNumber)
{
    switch (errorNumber) {
    case ENOENT:
    case ENOTDIR:
        return Tr("platform", "Fichier introuvable");
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
        return Tr("platform", "Nom de fichier incorrect");
    case EMFILE:
    case ENFILE:
        return Tr("platform", "Trop de fichiers ouverts");
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
        return Tr("platform", "Accès au fichier refusé");
    case ErrorNotARegularFile:
        return Tr("platform", "Ce n'est pas un fichier");
    case ErrorReadPastEnd:
        return Tr("platform", "Lecture au-delà de la fin de fichier");
    case ErrorFileTooLarge:
        return Tr("platform", "Fichier trop volumineux");
    case ENOSPC:
#ifdef EDQUOT // not on Windows
    // A used-up quota reads as a full disk, as ENOSPC does.
    case EDQUOT:
#endif
        return Tr("platform", "Disque plein");
    default:
        return FormatText(Tr("platform", "Erreur E/S %1"), {std::to_string(errorNumber)});
    }
}

void ThrowFileError(int errorNumber)
{
    throw FileError(errorNumber, FileErrorMessage(errorNumber));
}

void ThrowNotAFile(const std::filesystem::path& name)
{
    // Built apart from the message with the name, so that a caller who already shows the name can
    // use reason() without repeating it.
    const std::string reason = FileErrorMessage(ErrorNotARegularFile);
    throw FileError(ErrorNotARegularFile,
                    FormatText(Tr("platform", "Ce n'est pas un fichier : « %1 »"),
                               {DisplayedName(PathToUtf8(name))}),
                    reason);
}

int FileErrorNumber(int errorNumber, const std::filesystem::path& name)
{
    // Only "not there" errors are looked at again; EACCES, for example, is returned unchanged. A
    // nonzero fault found in the name takes the place of the system's number.
    if (errorNumber == ENOENT || errorNumber == ENOTDIR) {
        if (const int fault = platform::FileNameFault(name); fault != 0)
            return fault;
    }
    return errorNumber;
}

void ThrowFileError(int errorNumber, const std::filesystem::path& name)
{
    // The name serves only to choose the number; the message thrown does not contain it.
    ThrowFileError(FileErrorNumber(errorNumber, name));
}

} // namespace ostrelin
