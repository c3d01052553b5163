// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TfrmHitZone.h"

namespace ostrelin::ui
{

namespace
{

const AccessibleEntry Entries[] = {
    {"TfrmHitZone", "StringGridHZ", "Inventaire des cibles nécessaires",
     "Nombre de cibles nécessaires pour chaque diamètre de Hit Zone, du plus grand au plus petit"},
};

} // namespace

std::span<const AccessibleEntry> HitZoneAccessibleTexts()
{
    return Entries;
}

} // namespace ostrelin::ui
