// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a screen reader hears for the documented controls, one table per window, each kept in
// the window's own folder. Static labels are not listed: their own text is what a screen reader
// should read. Result fields are read with their current text.

#include "common/Accessibility.h"

#include <span>

namespace ostrelin::ui
{

// Entries shared by every window that has the control ("*").
std::span<const AccessibleEntry> SharedAccessibleTexts();
// The main window.
std::span<const AccessibleEntry> MainWindowAccessibleTexts();
// The inventory window.
std::span<const AccessibleEntry> HitZoneAccessibleTexts();
// The target tester.
std::span<const AccessibleEntry> TesterAccessibleTexts();
// The help window.
std::span<const AccessibleEntry> HelpAccessibleTexts();
// The about window.
std::span<const AccessibleEntry> AboutAccessibleTexts();
// The stock window.
std::span<const AccessibleEntry> StockAccessibleTexts();
// The course profile.
std::span<const AccessibleEntry> ProfileAccessibleTexts();
// The stock coverage.
std::span<const AccessibleEntry> CoverageAccessibleTexts();
// The rule-set check.
std::span<const AccessibleEntry> RuleCheckAccessibleTexts();
// The setting-out sheet.
std::span<const AccessibleEntry> SetOutAccessibleTexts();
// The score cards.
std::span<const AccessibleEntry> ScoreCardAccessibleTexts();

} // namespace ostrelin::ui
