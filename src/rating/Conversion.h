// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace ostrelin
{

// A text that does not convert to a number. what() is the final French message, ready for the
// error box; a command that meets one ends there, keeping what it already changed.
class ConversionError : public std::runtime_error
{
public:
    explicit ConversionError(const std::string& message) : std::runtime_error(message) {}
};

std::string IntegerConversionMessage(std::string_view text);
std::string FloatConversionMessage(std::string_view text);

// A decimal integer in the signed 32-bit range: optional sign, then digits only. Leading and
// trailing spaces are ignored. Throws ConversionError otherwise.
int StrToInt(std::string_view text);

// A real number written with the given decimal separator: optional sign, digits, optional
// separator and digits, optional exponent. Leading and trailing spaces are ignored. Throws
// ConversionError otherwise.
double StrToFloat(std::string_view text, char decimalSeparator);

} // namespace ostrelin
