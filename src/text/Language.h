// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The language the program speaks. French is the reference: every text is written in French in
// the code, and English is a translation of it. A French locale gives French, every other locale
// English; the user may choose another in the windows.

#include <optional>
#include <string_view>

namespace ostrelin
{

enum class Language { French, English };

// The language every translated text of the core is given in; French until set.
Language CurrentLanguage();
void SetLanguage(Language language);

// The language of a locale name as the system writes it ("fr_FR.UTF-8", "fr", "fr-CA",
// "en_GB.UTF-8", "C"): French for French, English for anything else, none for an empty name.
std::optional<Language> LanguageOfLocaleName(std::string_view name);

// The language of the user's environment: the first entry of LANGUAGE, else LC_ALL, else
// LC_MESSAGES, else LANG, the first that is set and not empty; on Windows with none of them, the
// user's interface language. English when nothing tells.
Language LanguageFromEnvironment();

// "fr" and "en", the codes kept in the user's state and in the catalogues' names.
std::string_view LanguageCode(Language language);
std::optional<Language> LanguageFromCode(std::string_view code);

} // namespace ostrelin
