// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rtf/RichDocumentReader.h"

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace ostrelin::ui
{

// The help document read into a QTextDocument: the core's reader (rtf/RichDocumentReader.h, which
// lists what it understands of RTF and the bounds it keeps) turns the bytes into paragraphs
// and runs, and BuildTextDocument turns those into the document.

// Replaces the whole content of `doc` by `data`. Data that starts with "{\rtf" is read as RTF;
// anything else is shown as plain text, decoded as UTF-8 when it is valid UTF-8 and as
// Windows-1252 otherwise. Returns true when the data was read as RTF, false when it was shown
// as plain text. The document's undo stack is left empty.
bool LoadRtfInto(QTextDocument& doc, const QByteArray& data);

// The largest file LoadRtfFileInto reads: fifty times the help document. Larger files (or a
// device that never ends) are refused rather than read.
inline constexpr qsizetype MaxRtfFileBytes = static_cast<qsizetype>(rtf::MaxFileBytes);

// Reads the file `path` and loads it with LoadRtfInto. When the file cannot be opened or read,
// or holds more than MaxRtfFileBytes, `doc` is left empty, `errorMessage` (when given) receives
//     Impossible d'ouvrir le fichier "<full path>". <reason>
// where the reason is the program's French text for the system's error ("Fichier introuvable",
// "Accès au fichier refusé", ...) or "Fichier trop volumineux", and the function returns false.
// On success it returns true and leaves `errorMessage` alone.
bool LoadRtfFileInto(QTextDocument& doc, const QString& path, QString* errorMessage = nullptr);

} // namespace ostrelin::ui
