// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rules/RuleSet.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ostrelin
{

// A rule-set file that is not valid: bad TOML, an unknown key, a value of the wrong kind or out
// of range. what() is the final French message and names the line; line() is that line (1 for
// the first, 0 when none applies).
class RuleSetError : public std::runtime_error
{
public:
    RuleSetError(int line, const std::string& message) : std::runtime_error(message), m_line(line)
    {
    }
    int line() const { return m_line; }

private:
    int m_line;
};

// The largest rule-set file read, in bytes; a longer one is refused as not a rule set.
inline constexpr std::size_t MaxRuleSetBytes = 1 << 20;

// Reads a rule set from its UTF-8 TOML text. `fileName` names the file in the messages (its
// last part is shown; empty: none). Throws RuleSetError.
RuleSet ParseRuleSet(std::string_view text, const std::filesystem::path& fileName = {});

// Reads a rule-set file. Throws FileError when it cannot be read, RuleSetError when it is not a
// valid rule set.
RuleSet ReadRuleSetFile(const std::filesystem::path& name);

} // namespace ostrelin
