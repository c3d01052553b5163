// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TfrmAbout.h"

namespace ostrelin::ui
{

namespace
{

// Gives the about window's picture its accessible text, kept in French and marked for translation,
// through a static table.
const AccessibleEntry Entries[] = {
    {"TfrmAbout", "ProgramIcon",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Image du programme"), nullptr},
};

} // namespace

std::span<const AccessibleEntry> AboutAccessibleTexts()
{
    return Entries;
}

} // namespace ostrelin::ui
