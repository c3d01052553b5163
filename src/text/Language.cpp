// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/Language.h"

#include <atomic>
#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#endif

namespace ostrelin
{

namespace
{

std::atomic<Language> languageInUse{Language::French};

std::string_view Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

} // namespace

Language CurrentLanguage()
{
    return languageInUse.load(std::memory_order_relaxed);
}

void SetLanguage(Language language)
{
    languageInUse.store(language, std::memory_order_relaxed);
}

std::optional<Language> LanguageOfLocaleName(std::string_view name)
{
    if (name.empty())
        return std::nullopt;
    // The language is the name's first letters, up to the territory, the code set or the
    // modifier: "fr", "fr_BE", "fr-CA", "fr.UTF-8", "fr@euro".
    const std::string_view language = name.substr(0, name.find_first_of("_-.@"));
    if (language.size() == 2 && (language[0] == 'f' || language[0] == 'F') &&
        (language[1] == 'r' || language[1] == 'R'))
        return Language::French;
    return Language::English;
}

Language LanguageFromEnvironment()
{
    // LANGUAGE is a list of languages in order of preference, separated by colons.
    const std::string_view preferred = Variable("LANGUAGE");
    if (auto language = LanguageOfLocaleName(preferred.substr(0, preferred.find(':'))))
        return *language;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (auto language = LanguageOfLocaleName(Variable(name)))
            return *language;
    }
#ifdef _WIN32
    if (PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_FRENCH)
        return Language::French;
#endif
    return Language::English;
}

std::string_view LanguageCode(Language language)
{
    return language == Language::French ? "fr" : "en";
}

std::optional<Language> LanguageFromCode(std::string_view code)
{
    if (code == "fr")
        return Language::French;
    if (code == "en")
        return Language::English;
    return std::nullopt;
}

} // namespace ostrelin
