// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/StorableText.h"

#include "text/Translation.h"
#include "text/Windows1252.h"

namespace ostrelin
{

namespace
{

// The code point of a control character: one byte below 0x80, or two bytes of UTF-8 (C2 80 to
// C2 9F).
int ControlCode(std::string_view character)
{
    const auto first = static_cast<unsigned char>(character.empty() ? 0 : character[0]);
    // The low five bits of the first byte go above the low six of the second: C2 85 gives (0x02 <<
    // 6) | 0x05 = 0x85, shown as 133.
    if (character.size() == 2)
        return ((first & 0x1F) << 6) | (static_cast<unsigned char>(character[1]) & 0x3F);
    return first;
}

std::string Description(const TextCheck& check)
{
    switch (check.problem) {
    case TextProblem::Bar:
        return Tr("text", "le caractère « | »");
    case TextProblem::LineBreak:
        return Tr("text", "un saut de ligne");
    case TextProblem::EndOfFile:
        return Tr("text", "le caractère de contrôle Ctrl-Z (code 26)");
    case TextProblem::Unencodable:
        // CheckStorableText leaves the character empty when the bytes are not valid UTF-8.
        if (check.character.empty())
            return Tr("text", "un caractère invalide");
        return FormatText(Tr("text", "le caractère « %1 », que le fichier ne peut pas contenir"),
                          {check.character});
    case TextProblem::Control:
        return FormatText(Tr("text", "le caractère de contrôle de code %1"),
                          {std::to_string(ControlCode(check.character))});
    case TextProblem::None:
        break;
    }
    return Tr("text", "un texte valide");
}

} // namespace

// The forbidden characters are searched through the whole text before any conversion, so in "Ω|"
// the bar is reported although Ω comes first.
TextCheck CheckStorableText(std::string_view utf8, std::string_view forbidden)
{
    const std::size_t at = utf8.find_first_of(forbidden);
    if (at != std::string_view::npos) {
        // Any forbidden character other than the bar and byte 26 is reported as a line break,
        // which holds for FieldForbidden and LineForbidden; a character added to either set needs
        // its own case here.
        switch (utf8[at]) {
        case '|':
            return {TextProblem::Bar, {}};
        case '\x1A':
            return {TextProblem::EndOfFile, {}};
        default:
            return {TextProblem::LineBreak, {}};
        }
    }
    // The converted bytes are dropped; only the success and the offset of the bad character
    // matter.
    std::string ignored;
    ignored.reserve(utf8.size());
    std::size_t bad = 0;
    if (!AppendUtf8AsWindows1252(ignored, utf8, &bad)) {
        const std::string_view sequence = Utf8SequenceAt(utf8, bad);
        // A sequence that is not valid UTF-8 is not shown: it would not display.
        const bool printable =
            sequence.size() > 1 || static_cast<unsigned char>(sequence[0]) < 0x80;
        return {TextProblem::Unencodable, printable ? std::string(sequence) : std::string()};
    }
    return {};
}

TextCheck CheckPastedText(std::string_view utf8)
{
    // This scan has to come first: CheckStorableText accepts most control characters, since ASCII
    // ones convert unchanged and U+0081, for one, has a Windows-1252 byte.
    for (std::size_t k = 0; k < utf8.size(); ++k) {
        const auto c = static_cast<unsigned char>(utf8[k]);
        // Tab and the line ends are the clipboard's own separators; byte 26 has a message of
        // its own.
        const bool c0 = (c < 0x20 && c != '\t' && c != '\r' && c != '\n' && c != 0x1A) || c == 0x7F;
        // In valid UTF-8 the byte C2 occurs only as the first of two, so a scan byte by byte
        // cannot take the middle of another character for a C1 control.
        const bool c1 = c == 0xC2 && k + 1 < utf8.size() &&
                        static_cast<unsigned char>(utf8[k + 1]) >= 0x80 &&
                        static_cast<unsigned char>(utf8[k + 1]) < 0xA0;
        // Both bytes of a C1 control are kept, because ControlCode tells the two forms apart by
        // their length.
        if (c0 || c1)
            return {TextProblem::Control, std::string(utf8.substr(k, c1 ? 2 : 1))};
    }
    return CheckStorableText(utf8, FieldForbidden);
}

std::string UnsavableCellMessage(int line, int column, std::string_view heading,
                                 const TextCheck& check)
{
    return FormatText(Tr("text", "Enregistrement impossible : la cellule de la ligne %1, colonne "
                                 "%2 (%3) contient %4."),
                      {std::to_string(line), std::to_string(column), heading, Description(check)});
}

std::string UnpastableCellMessage(int line, int column, std::string_view heading,
                                  const TextCheck& check)
{
    return FormatText(Tr("text", "Collage impossible : le texte destiné à la cellule de la ligne "
                                 "%1, colonne %2 (%3) contient %4. Rien n'a été collé."),
                      {std::to_string(line), std::to_string(column), heading, Description(check)});
}

std::string UnsavableLineMessage(int line, const TextCheck& check)
{
    return FormatText(Tr("text", "Écriture impossible : la ligne %1 du fichier contient %2."),
                      {std::to_string(line), Description(check)});
}

void AppendStoredField(std::string& out, std::string_view utf8, int line, int column,
                       std::string_view heading)
{
    // The conversion appends as it goes and may stop halfway; this size lets the partial bytes be
    // cut off, so that after a throw the buffer holds what it held on entry.
    const std::size_t before = out.size();
    if (utf8.find_first_of(FieldForbidden) == std::string_view::npos &&
        AppendUtf8AsWindows1252(out, utf8))
        return;
    out.resize(before);
    // The text is examined a second time only on failure, with the same forbidden set, to find
    // what to name in the message.
    throw UnsavableTextError(
        UnsavableCellMessage(line, column, heading, CheckStorableText(utf8, FieldForbidden)));
}

void AppendStoredLine(std::string& out, std::string_view utf8, int line)
{
    const std::size_t before = out.size();
    // Unlike a field, a line may hold bars, its separators, and a lone CR; LF and byte 26 are
    // still refused.
    if (utf8.find_first_of(LineForbidden) == std::string_view::npos &&
        AppendUtf8AsWindows1252(out, utf8))
        return;
    out.resize(before);
    throw UnsavableTextError(UnsavableLineMessage(line, CheckStorableText(utf8, LineForbidden)));
}

} // namespace ostrelin
