// SPDX-License-Identifier: GPL-3.0-or-later
// Reads any bytes as a rule-set file: either a rule set or a RuleSetError naming a line of the
// file, never anything else; a rule set read is then checked against a small course, and what
// the check would show holds no control character.

#include "rules/RuleCheck.h"
#include "rules/RuleSetReader.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace ostrelin;

// Whether a text shown to the user holds no control character, whatever the file's texts held.
static bool ShownSafely(std::string_view text)
{
    return std::none_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    RuleSet rules;
    try {
        rules = ParseRuleSet(bytes, "fuzz.toml");
    } catch (const RuleSetError& e) {
        const long lines = std::count(bytes.begin(), bytes.end(), '\n') + 1;
        if (e.line() < 0 || e.line() > lines || std::string_view(e.what()).empty() ||
            !ShownSafely(e.what()))
            std::abort();
        return 0;
    }
    const std::vector<CourseTarget> course{{1, 15, 12, ShootingPosition::Free},
                                           {2, 40, 41, ShootingPosition::Standing},
                                           {3, 25, 33, ShootingPosition::Kneeling},
                                           {4, 45, 7, ShootingPosition::Free}};
    const RuleSetCheck check = CheckRuleSet(rules, course, ',');
    if (!ShownSafely(rules.name) || !ShownSafely(rules.source))
        std::abort();
    for (const RuleCheckResult& r : check.results) {
        if (!ShownSafely(r.description) || !ShownSafely(r.found))
            std::abort();
        for (int line : r.faultLines)
            if (line < 1 || line > 4)
                std::abort();
    }
    return 0;
}
