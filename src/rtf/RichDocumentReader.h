// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The reader of the help document, without any toolkit: rich text format (RTF) or plain text
// in, a RichDocument out, within the bounds of RichDocument.h.
//
// Of RTF it understands what a reader of the help file needs:
//   - groups, \par, \line, \tab, \page, \cell and \row (a table reads as tab-separated lines);
//   - character formats: \b \i \ul (\ulnone and the underline styles) \strike \super \sub
//     \nosupersub \v (hidden text is left out), each with its 0 form; \fs in half-points;
//     \cf and \cb / \highlight from the colour table; \f from the font table; \plain;
//   - paragraph formats: \ql \qc \qr \qj, \li \ri \fi \sb \sa \tx in twips, \pard; \deftab sets
//     the document's default tab distance;
//   - \'hh and 8-bit bytes in the document's code page (\ansicpg, \ansi, \mac, \pc, \pca, or
//     the font's \fcharset; 1252 when none is given or the system has no converter for it),
//     \uN with the \ucN fallback skipped;
//   - the special characters \emdash \endash \bullet \lquote \rquote \ldblquote \rdblquote
//     \emspace \enspace \~ \- \_ \{ \} \\;
//   - fields show their result (\fldrslt); the instruction (\fldinst, a link's target) is
//     never followed. Ignorable destinations {\* ...}, pictures, objects, headers, footers,
//     the style sheet, the information group and the other non-text destinations are skipped,
//     and so is the data of \binN.
// Malformed input never crashes or hangs it: group states are kept on an explicit stack of
// bounded depth (deeper groups share the state of the deepest kept one), every numeric
// parameter is clamped, a truncated escape is ignored, missing groups are closed at the end of
// the data and reading stops at the brace that closes the outermost group, or when the
// document is full (MaxLines).

#include "rtf/RichDocument.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

namespace ostrelin::rtf
{

// The largest file ReadRichDocumentFile reads: fifty times the help document.
inline constexpr std::size_t MaxFileBytes = 1024 * 1024;

// Bytes that start with "{\rtf" read as RTF (richText true); anything else as plain text.
RichDocument ReadRichDocument(std::string_view bytes);

// The bytes read as RTF, whatever they start with.
RichDocument ParseRtf(std::string_view bytes);

// The bytes read as plain text (richText false): UTF-8 when they are valid UTF-8 (a byte-order
// mark left out), Windows-1252 otherwise; control characters but the tab, and the other
// characters rich text leaves out, are left out.
// Lines end at LF, CR LF or CR; each line is one paragraph, so a final line end leaves an
// empty last paragraph.
RichDocument ParsePlainText(std::string_view bytes);

// The file read with ReadRichDocument, or std::nullopt when it holds more than MaxFileBytes
// (no more than that is read). A FIFO, a folder or a socket is refused at once; a device is read
// without waiting. Throws FileError when it cannot be opened or read.
std::optional<RichDocument> ReadRichDocumentFile(const std::filesystem::path& name);

} // namespace ostrelin::rtf
