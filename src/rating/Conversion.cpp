// SPDX-License-Identifier: GPL-3.0-or-later
#include "rating/Conversion.h"

#include "text/Translation.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <system_error>

namespace ostrelin
{

namespace
{

std::string_view StripSpaces(std::string_view text)
{
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Takes one optional leading sign off the text and tells whether it was a minus.
bool TakeSign(std::string_view& text)
{
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        const bool negative = text.front() == '-';
        text.remove_prefix(1);
        return negative;
    }
    return false;
}

std::size_t CountDigits(std::string_view text, std::size_t from)
{
    std::size_t i = from;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
    }
    return i - from;
}

// Up to this many digits, a mantissa is an integer that a double holds exactly (below 2^53), and
// so is every power of ten up to its number of decimals.
constexpr std::size_t MaxExactDigits = 15;
constexpr double PowersOfTen[MaxExactDigits + 1] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                    1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

} // namespace

std::string IntegerConversionMessage(std::string_view text)
{
    return FormatText(Tr("rating", "'%1' n'est pas une valeur entière correcte"), {text});
}

std::string FloatConversionMessage(std::string_view text)
{
    return FormatText(Tr("rating", "'%1' n'est pas une valeur en virgule flottante correcte"),
                      {text});
}

int StrToInt(std::string_view text)
{
    std::string_view body = StripSpaces(text);
    const bool negative = TakeSign(body);
    if (body.empty() || CountDigits(body, 0) != body.size()) {
        throw ConversionError(IntegerConversionMessage(text));
    }
    // Read the magnitude in 64 bits so that -2147483648 fits before the sign is applied. Up to
    // nine digits (every hit zone of a sheet) it cannot overflow and is summed directly.
    std::int64_t magnitude = 0;
    if (body.size() <= 9) {
        for (const char c : body) {
            magnitude = magnitude * 10 + (c - '0');
        }
    } else {
        const auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), magnitude);
        if (ec != std::errc() || end != body.data() + body.size()) {
            throw ConversionError(IntegerConversionMessage(text));
        }
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) {
        throw ConversionError(IntegerConversionMessage(text));
    }
    return static_cast<int>(value);
}

double StrToFloat(std::string_view text, char decimalSeparator)
{
    std::string_view body = StripSpaces(text);
    const bool negative = TakeSign(body);

    // Check the whole form first: digits, optional separator and digits (at least one digit in
    // the mantissa), optional exponent with its own optional sign. from_chars alone would also
    // take "inf", "nan" or a point when the separator is a comma. The digits are gathered on
    // the way; the mantissa is only used when there are few enough of them.
    const char* p = body.data();
    const char* const end = p + body.size();
    std::uint64_t mantissa = 0;
    const char* const intBegin = p;
    for (; p != end && IsDigit(*p); ++p) {
        mantissa = mantissa * 10 + static_cast<std::uint64_t>(*p - '0');
    }
    const std::string_view intPart(intBegin, static_cast<std::size_t>(p - intBegin));
    const bool hasSeparator = p != end && *p == decimalSeparator;
    std::string_view fracPart;
    if (hasSeparator) {
        const char* const fracBegin = ++p;
        for (; p != end && IsDigit(*p); ++p) {
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(*p - '0');
        }
        fracPart = std::string_view(fracBegin, static_cast<std::size_t>(p - fracBegin));
    }
    if (intPart.empty() && fracPart.empty()) {
        throw ConversionError(FloatConversionMessage(text));
    }
    std::string_view exponent;
    if (p != end && (*p == 'e' || *p == 'E')) {
        const char* const expBegin = ++p;
        if (p != end && (*p == '+' || *p == '-')) {
            ++p;
        }
        const char* const digitsBegin = p;
        while (p != end && IsDigit(*p)) {
            ++p;
        }
        if (p == digitsBegin) {
            throw ConversionError(FloatConversionMessage(text));
        }
        exponent = std::string_view(expBegin, static_cast<std::size_t>(p - expBegin));
    }
    if (p != end) {
        throw ConversionError(FloatConversionMessage(text));
    }

    double value = 0.0;
    if (exponent.empty() && intPart.size() + fracPart.size() <= MaxExactDigits) {
        // The sheet's texts ("45", "19,44"): the digits make an integer below 2^53 and the
        // power of ten is exact too, so one division gives the correctly rounded value, the one
        // from_chars gives, without its detour through a normalised copy.
        value = static_cast<double>(mantissa) / PowersOfTen[fracPart.size()];
    } else {
        std::string normal;
        normal.reserve(body.size());
        normal.append(intPart);
        if (hasSeparator) {
            normal.push_back('.');
            normal.append(fracPart);
        }
        if (!exponent.empty()) {
            normal.push_back('e');
            normal.append(exponent);
        }
        const auto [last, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value,
                                                std::chars_format::general);
        if (ec != std::errc() || last != normal.data() + normal.size()) {
            throw ConversionError(FloatConversionMessage(text));
        }
    }
    return negative ? -value : value;
}

} // namespace ostrelin
