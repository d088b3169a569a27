// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "field_text.h"

#include <limits>

namespace fields {

namespace {

// Turns a field's text into a 32-bit number in one pass. parseFieldNumber skips leading spaces,
// takes one sign at most and hands the rest to hexPattern after a "$", otherwise to decimal. Both
// give nullopt unless the whole rest is digits, and readFieldValue then puts the caller's minimum
// in its place.
constexpr int MaxHexDigits = 8;

std::optional<int> hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return std::nullopt;
}

std::optional<std::int32_t> hexPattern(std::string_view digits, bool negative)
{
    if (digits.empty() || digits.size() > MaxHexDigits)
        return std::nullopt;
    std::uint32_t pattern = 0;
    for (const char c : digits) {
        const std::optional<int> digit = hexDigit(c);
        if (!digit)
            return std::nullopt;
        // Eight digits of four bits fill the pattern exactly, so no bit is shifted out.
        pattern = (pattern << 4) | std::uint32_t(*digit);
    }
    // Negation wraps like the 32-bit pattern it is.
    if (negative)
        pattern = ~pattern + 1;
    return static_cast<std::int32_t>(pattern);
}

std::optional<std::int32_t> decimal(std::string_view digits, bool negative)
{
    if (digits.empty())
        return std::nullopt;
    // The magnitude may reach 2^31 for the most negative value.
    constexpr std::int64_t Limit = std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1;
    std::int64_t magnitude = 0;
    bool tooLarge = false;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        // Past the limit the magnitude stops growing and cannot overflow, however long the text
        // is.
        if (!tooLarge) {
            magnitude = magnitude * 10 + (c - '0');
            tooLarge = magnitude > Limit;
        }
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    // 2147483648 is within the limit for the sake of -2147483648, so without a minus it is turned
    // away here.
    if (tooLarge || value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

} // namespace

std::optional<std::int32_t> parseFieldNumber(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(start);

    bool negative = false;
    // A second sign stays in the text and fails there as no digit.
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (!text.empty() && text.front() == '$')
        return hexPattern(text.substr(1), negative);
    return decimal(text, negative);
}

std::int32_t readFieldValue(std::string_view text, std::int32_t minValue)
{
    return parseFieldNumber(text).value_or(minValue);
}

} // namespace fields
