// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a screen reader hears for the documented controls, one table per window, each kept in
// the window's own folder and declared in the window's header; here only the entries every
// window shares. Static labels are not listed: their own text is what a screen reader should
// read. Result fields are read with their current text.

#include "common/Accessibility.h"

#include <span>

namespace ostrelin::ui
{

// Entries shared by every window that has the control ("*").
std::span<const AccessibleEntry> SharedAccessibleTexts();

} // namespace ostrelin::ui
