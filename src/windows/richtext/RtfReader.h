#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace ostrelin::ui
{

// Our own reader of rich text format (RTF), since Qt has none. It fills a QTextDocument with
// what a reader of the help file needs:
//   - groups, \par, \line, \tab, \page, \cell and \row (a table reads as tab-separated lines);
//   - character formats: \b \i \ul (\ulnone and the underline styles) \strike \super \sub
//     \nosupersub \v (hidden text is left out), each with its 0 form; \fs in half-points;
//     \cf and \cb / \highlight from the colour table; \f from the font table; \plain;
//   - paragraph formats: \ql \qc \qr \qj, \li \ri \fi \sb \sa \tx in twips, \pard; \deftab sets
//     the document's default tab distance;
//   - \'hh and 8-bit bytes in the document's code page (\ansicpg, \ansi, \mac, \pc, \pca, or
//     the font's \fcharset; 1252 when none is given), \uN with the \ucN fallback skipped;
//   - the special characters \emdash \endash \bullet \lquote \rquote \ldblquote \rdblquote
//     \emspace \enspace \~ \- \_ \{ \} \\;
//   - fields show their result (\fldrslt); the instruction (\fldinst, a link's target) is
//     never followed. Ignorable destinations {\* ...}, pictures, objects, headers, footers,
//     the style sheet, the information group and the other non-text destinations are skipped,
//     and so is the data of \binN.
// Malformed input never crashes or hangs it: the reader keeps its group states on an explicit
// stack of bounded depth (deeper groups share the state of the deepest kept one), clamps every
// numeric parameter, ignores a truncated escape, closes missing groups at the end of the data
// and stops at the brace that closes the outermost group.

// Replaces the whole content of `doc` by `data`. Data that starts with "{\rtf" is read as RTF;
// anything else is shown as plain text, decoded as UTF-8 when it is valid UTF-8 and as
// Windows-1252 otherwise. Returns true when the data was read as RTF, false when it was shown
// as plain text. The document's undo stack is left empty.
bool LoadRtfInto(QTextDocument& doc, const QByteArray& data);

// The largest file LoadRtfFileInto reads: fifty times the help document. Larger files (or a
// device that never ends) are refused rather than read, since a document of some million
// paragraphs takes seconds to lay out and hundreds of megabytes.
inline constexpr qsizetype MaxRtfFileBytes = 1024 * 1024;

// Reads the file `path` and loads it with LoadRtfInto. When the file cannot be opened or read,
// or holds more than MaxRtfFileBytes, `doc` is left empty, `errorMessage` (when given) receives
//     Impossible d'ouvrir le fichier "<full path>". <reason>
// where the reason is the program's French text for the system's error ("Fichier introuvable",
// "Accès au fichier refusé", ...) or "Fichier trop volumineux", and the function returns false.
// On success it returns true and leaves `errorMessage` alone.
bool LoadRtfFileInto(QTextDocument& doc, const QString& path, QString* errorMessage = nullptr);

} // namespace ostrelin::ui
