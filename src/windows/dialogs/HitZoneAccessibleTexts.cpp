// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TfrmHitZone.h"

namespace ostrelin::ui
{

namespace
{

// Gives the TfrmHitZone grid its accessible name and description; the description's literals join
// into one translation key, so their wording and spacing must match the catalogue.
const AccessibleEntry Entries[] = {
    {"TfrmHitZone", "StringGridHZ",
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility", "Inventaire des cibles nécessaires"),
     QT_TRANSLATE_NOOP("ostrelin::ui::Accessibility",
                       "Nombre de cibles nécessaires pour chaque diamètre de Hit Zone, du plus "
                       "grand au plus petit")},
};

} // namespace

std::span<const AccessibleEntry> HitZoneAccessibleTexts()
{
    // No copy is made: callers read the static table itself.
    return Entries;
}

} // namespace ostrelin::ui
