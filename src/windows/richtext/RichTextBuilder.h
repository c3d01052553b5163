// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rtf/RichDocument.h"

class QTextDocument;

namespace ostrelin::ui
{

// Replaces the whole content of `doc` by the paragraphs of `rich`: with their character and
// paragraph formats when it is rich text, in the document's default format when it was plain
// text. Lengths in twips become pixels at 96 per inch. The document's undo stack is left empty
// and its undo setting as it was.
void BuildTextDocument(QTextDocument& doc, const rtf::RichDocument& rich);

} // namespace ostrelin::ui
