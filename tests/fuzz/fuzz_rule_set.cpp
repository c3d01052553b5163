// SPDX-License-Identifier: GPL-3.0-or-later
// Reads any bytes as a rule-set file: either a rule set or a RuleSetError naming a line of the
// file, never anything else; a rule set read is then checked against a small course.

#include "rules/RuleCheck.h"
#include "rules/RuleSetReader.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace ostrelin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    RuleSet rules;
    try {
        rules = ParseRuleSet(bytes, "fuzz.toml");
    } catch (const RuleSetError& e) {
        const long lines = std::count(bytes.begin(), bytes.end(), '\n') + 1;
        if (e.line() < 0 || e.line() > lines || std::string_view(e.what()).empty())
            std::abort();
        return 0;
    }
    const std::vector<CourseTarget> course{{1, 15, 12, ShootingPosition::Free},
                                           {2, 40, 41, ShootingPosition::Standing},
                                           {3, 25, 33, ShootingPosition::Kneeling},
                                           {4, 45, 7, ShootingPosition::Free}};
    const RuleSetCheck check = CheckRuleSet(rules, course, ',');
    for (const RuleCheckResult& r : check.results) {
        for (int line : r.faultLines)
            if (line < 1 || line > 4)
                std::abort();
    }
    return 0;
}
