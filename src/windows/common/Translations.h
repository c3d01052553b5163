// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The language of the windows: Qt's catalogues and ours, installed for the language in use and
// swapped at once when the user chooses another; every widget then gets QEvent::LanguageChange
// and puts its texts in the new language.

#include "files/UserState.h"
#include "text/Language.h"

namespace ostrelin::ui
{

// The language to start in: the one the user chose, else the locale's.
Language StartLanguage(const UserState& state);

// Installs the catalogues of `language` in place of those installed before, and sets the core's
// language. Numbers are shown with the locale's decimal separator, unless the user chose a
// language other than the locale's: then with that language's ("," in French, "." in English).
void ApplyLanguage(Language language, bool chosenByUser = false);

} // namespace ostrelin::ui
