// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/Translation.h"

#include "text/CoreCatalogue.h"
#include "text/Language.h"

#include <string_view>
#include <unordered_map>

namespace ostrelin
{

namespace
{

// The English catalogue by French text, made on first use.
const std::unordered_map<std::string_view, const char*>& EnglishTexts()
{
    // Initialised once, even when several threads make the first call. The keys are views, so the
    // catalogue's French texts must live as long as the map.
    static const auto texts = [] {
        std::unordered_map<std::string_view, const char*> map;
        const auto entries = EnglishCatalogue();
        map.reserve(entries.size());
        for (const CatalogueEntry& entry : entries)
            map.emplace(entry.french, entry.translation);
        return map;
    }();
    return texts;
}

} // namespace

const char* Translated(const char* french)
{
    return TranslatedInto(CurrentLanguage(), french);
}

const char* TranslatedInto(Language language, const char* french)
{
    if (language == Language::French)
        return french;
    const auto& texts = EnglishTexts();
    const auto found = texts.find(french);
    // A text without translation comes back as the caller's own pointer, so it must live as long
    // as the result is used.
    return found == texts.end() ? french : found->second;
}

const char* Tr(const char* /*context*/, const char* french)
{
    return Translated(french);
}

std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> args)
{
    std::string text;
    text.reserve(pattern.size() + 16 * args.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            // "%1" gives index 0. Only one digit is read: "%12" is argument 1 followed by "2".
            const auto number = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (number < args.size()) {
                // Inserted text is not scanned again, so a "%2" inside an argument stays as it is.
                text.append(*(args.begin() + number));
                ++i;
                continue;
            }
        }
        text.push_back(c);
    }
    return text;
}

} // namespace ostrelin
