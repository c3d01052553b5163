// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TfrmAide.h"

#include <QCoreApplication>

namespace ostrelin::ui
{

namespace
{

// Names and describes two TfrmAide widgets for accessibility, as French source texts that
// QT_TRANSLATE_NOOP marks for extraction but leaves untranslated.
const AccessibleEntry Entries[] = {
    {"TfrmAide", "RichEdit", QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Texte de l'aide"),
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Lecture seule")},
    {"TfrmAide", "btnImprimer", QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Imprimer l'aide"),
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility",
                       "Imprime toute l'aide sur l'imprimante par défaut")},
};

} // namespace

std::span<const AccessibleEntry> HelpAccessibleTexts()
{
    // The span views a static array, so it remains valid after the return.
    return Entries;
}

} // namespace ostrelin::ui
