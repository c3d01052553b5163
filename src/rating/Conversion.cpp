#include "rating/Conversion.h"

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

// Built by appending: g++ 12 at -O3 warns falsely (-Wrestrict) on "'" + std::string(...).
std::string QuotedMessage(std::string_view text, std::string_view rest)
{
    std::string message;
    message.reserve(text.size() + rest.size() + 1);
    message.push_back('\'');
    message.append(text);
    message.append(rest);
    return message;
}

} // namespace

std::string IntegerConversionMessage(std::string_view text)
{
    return QuotedMessage(text, "' n'est pas une valeur entière correcte");
}

std::string FloatConversionMessage(std::string_view text)
{
    return QuotedMessage(text, "' n'est pas une valeur en virgule flottante correcte");
}

int StrToInt(std::string_view text)
{
    std::string_view body = StripSpaces(text);
    const bool negative = TakeSign(body);
    if (body.empty() || CountDigits(body, 0) != body.size()) {
        throw ConversionError(IntegerConversionMessage(text));
    }
    // Read the magnitude in 64 bits so that -2147483648 fits before the sign is applied.
    std::int64_t magnitude = 0;
    const auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), magnitude);
    if (ec != std::errc() || end != body.data() + body.size()) {
        throw ConversionError(IntegerConversionMessage(text));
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
    // take "inf", "nan" or a point when the separator is a comma.
    std::string normal;
    normal.reserve(body.size());
    std::size_t i = 0;
    const std::size_t intDigits = CountDigits(body, i);
    normal.append(body.substr(i, intDigits));
    i += intDigits;
    std::size_t fracDigits = 0;
    if (i < body.size() && body[i] == decimalSeparator) {
        ++i;
        fracDigits = CountDigits(body, i);
        normal.push_back('.');
        normal.append(body.substr(i, fracDigits));
        i += fracDigits;
    }
    if (intDigits + fracDigits == 0) {
        throw ConversionError(FloatConversionMessage(text));
    }
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        normal.push_back('e');
        ++i;
        if (i < body.size() && (body[i] == '+' || body[i] == '-')) {
            normal.push_back(body[i]);
            ++i;
        }
        const std::size_t expDigits = CountDigits(body, i);
        if (expDigits == 0) {
            throw ConversionError(FloatConversionMessage(text));
        }
        normal.append(body.substr(i, expDigits));
        i += expDigits;
    }
    if (i != body.size()) {
        throw ConversionError(FloatConversionMessage(text));
    }

    double value = 0.0;
    const auto [end, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value,
                                           std::chars_format::general);
    if (ec != std::errc() || end != normal.data() + normal.size()) {
        throw ConversionError(FloatConversionMessage(text));
    }
    return negative ? -value : value;
}

} // namespace ostrelin
