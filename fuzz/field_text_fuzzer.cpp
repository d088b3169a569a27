// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary texts to the field reading and checks it against what a
// field must deliver: the first byte picks a check, the rest is its input.
#include "field_text.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

// Abort is what makes a wrong result count as a finding: the fuzzer keeps the input of a process
// that dies. Callers rely on it not returning.
[[noreturn]] void fail(const std::string &text, const char *why)
{
    std::fprintf(stderr, "field text '%s': %s\n", text.c_str(), why);
    std::abort();
}

// A plain range test, free of the locale and defined for negative chars, which arbitrary bytes can
// be.
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The same rules read a second way, through the C library.
std::optional<std::int32_t> expectedNumber(const std::string &text)
{
    // Only spaces, and only leading ones, are skipped; a tab or a trailing space reaches the digit
    // loops and is refused.
    std::size_t at = text.find_first_not_of(' ');
    if (at == std::string::npos)
        return std::nullopt;
    bool negative = false;
    // At most one sign is taken. After a lone "+", `at` equals the size, and substr still gives an
    // empty string, which is refused below.
    if (text[at] == '+' || text[at] == '-')
        negative = text[at++] == '-';
    if (at < text.size() && text[at] == '$') {
        const std::string digits = text.substr(at + 1);
        // Leading zeros count towards the eight hex digits, unlike in the decimal branch.
        if (digits.empty() || digits.size() > 8)
            return std::nullopt;
        for (const char c : digits) {
            if (!isHexDigit(c))
                return std::nullopt;
        }
        std::uint32_t pattern = std::uint32_t(std::strtoul(digits.c_str(), nullptr, 16));
        // Unsigned negation wraps without undefined behaviour: "-$1" gives FFFFFFFF, which is
        // copied out as -1, just as "$FFFFFFFF" is.
        if (negative)
            pattern = 0u - pattern;
        std::int32_t value;
        std::memcpy(&value, &pattern, sizeof value);
        return value;
    }
    std::string digits = text.substr(at);
    if (digits.empty())
        return std::nullopt;
    for (const char c : digits) {
        if (!isDigit(c))
            return std::nullopt;
    }
    // Zeros are dropped before the length is judged, so "00000000000005" is 5. Ten significant
    // digits always fit a long long, so strtoll cannot overflow.
    const std::size_t firstSignificant = digits.find_first_not_of('0');
    digits = firstSignificant == std::string::npos ? "0" : digits.substr(firstSignificant);
    if (digits.size() > 10)
        return std::nullopt;
    const long long magnitude = std::strtoll(digits.c_str(), nullptr, 10);
    const long long value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return std::int32_t(value);
}

// Consumes the fuzzer's bytes from the front without owning them. An exhausted input yields zeros,
// so even the shortest one decodes to a complete check.
struct Reader {
    const std::uint8_t *data;
    std::size_t size;

    std::uint8_t byte()
    {
        if (size == 0)
            return 0;
        --size;
        return *data++;
    }

    // First byte highest: 00 00 01 02 gives 258.
    std::uint32_t word()
    {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value = (value << 8) | byte();
        return value;
    }

    std::string rest() { return std::string(reinterpret_cast<const char *>(data), size); }
};

// A text spelling `value` in one of the ways a person or a paste may write it.
std::string spelled(std::int32_t value, std::uint8_t style)
{
    std::string text(style & 3, ' ');
    const bool hex = style & 4;
    if (hex) {
        char digits[16];
        const char *format = (style & 8) ? "%" PRIX32 : "%" PRIx32;
        std::snprintf(digits, sizeof digits, format, static_cast<std::uint32_t>(value));
        if (style & 16)
            text += '+';
        text += '$';
        // Hex takes one extra zero at most, and none when eight digits are already there, since a
        // ninth would be refused.
        text += std::string((style >> 5) & 1, '0').substr(0, 8 - std::strlen(digits));
        text += digits;
        return text;
    }
    const bool negative = value < 0;
    // Negated as unsigned because the smallest value, -2147483648, has no positive counterpart in
    // 32 bits.
    const std::uint32_t magnitude = negative ? 0u - std::uint32_t(value) : std::uint32_t(value);
    if (negative)
        text += '-';
    else if (style & 16)
        text += '+';
    text += std::string((style >> 5) & 7, '0');
    text += std::to_string(magnitude);
    return text;
}

void checkReadBack(Reader &input)
{
    const std::uint32_t bits = input.word();
    std::int32_t value;
    std::memcpy(&value, &bits, sizeof value);
    const std::string text = spelled(value, input.byte());
    const std::optional<std::int32_t> read = fields::parseFieldNumber(text);
    if (!read || *read != value)
        fail(text, "does not read back as the value it spells");

    // Anything after the number makes it no number at all.
    const std::string tail = input.rest();
    // A tail starting with a digit could just lengthen the number, as "$1" and "f" make "$1f", so
    // such tails are skipped.
    if (!tail.empty() && !isHexDigit(tail.front())) {
        if (fields::parseFieldNumber(text + tail))
            fail(text + tail, "reads as a number despite what follows it");
        if (fields::readFieldValue(text + tail, 7) != 7)
            fail(text + tail, "does not read as the minimum");
    }
}

// The magnitude stays at ten digits, from 2147483648 to 6442450944, so the range is tested here
// rather than the digit count.
void checkOutOfRange(Reader &input)
{
    const std::uint32_t excess = input.word();
    const bool negative = input.byte() & 1;
    // 2^31 + excess is past the largest value; its negative, minus one, past the smallest.
    const std::uint64_t magnitude = (std::uint64_t(1) << 31) + excess + (negative ? 1 : 0);
    const std::string text = (negative ? "-" : "") + std::to_string(magnitude);
    if (fields::parseFieldNumber(text))
        fail(text, "reads as a number though it does not fit 32 bits");
    const std::string longHex = "$1" + std::string(8, '0');
    if (fields::parseFieldNumber(longHex))
        fail(longHex, "nine hex digits read as a number");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Reader input{data, size};
    switch (input.byte() % 3) {
    case 0: {
        const std::string text = input.rest();
        // Two empty optionals compare equal, so refusing the same text counts as agreement.
        if (fields::parseFieldNumber(text) != expectedNumber(text))
            fail(text, "reads differently from the rules");
        break;
    }
    case 1:
        checkReadBack(input);
        break;
    default:
        checkOutOfRange(input);
        break;
    }
    return 0;
}
