// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace ostrelin
{

struct CourseState;

// The outcome of "Calculer Parcours": accepted, or the first refused line with the column that
// takes the editing focus and the message to show (lines broken by a carriage return, char 13).
struct CalculationOutcome {
    bool accepted = true;
    int line = 0;
    int focusColumn = 0;
    int code = 0;
    std::string message;
};

// The message for a refused line (code 1 to 6).
std::string RefusalMessage(int code, int line);
// The column that takes the focus for a code 1 to 6.
int FocusColumnForCode(int code);

// The whole calculation: reset, count, check, rate, statistics, course rating, inventory,
// result commands and padding. A conversion error (a hit zone that is not a whole number on a
// line without a distance, met while building the inventory) propagates as ConversionError,
// after which the remaining steps have not run.
CalculationOutcome CalculateCourse(CourseState& state, char decimalSeparator);

} // namespace ostrelin
