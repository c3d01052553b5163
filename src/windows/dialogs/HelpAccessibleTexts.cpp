// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TfrmAide.h"

namespace ostrelin::ui
{

namespace
{

const AccessibleEntry Entries[] = {
    {"TfrmAide", "RichEdit", "Texte de l'aide", "Lecture seule"},
    {"TfrmAide", "btnImprimer", "Imprimer l'aide",
     "Imprime toute l'aide sur l'imprimante par défaut"},
};

} // namespace

std::span<const AccessibleEntry> HelpAccessibleTexts()
{
    return Entries;
}

} // namespace ostrelin::ui
