// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace fields {

// The whole number a field's text spells: leading spaces, an optional sign,
// then decimal digits, or "$" and one to eight hexadecimal digits taken as a
// 32-bit pattern ("$FFFFFFFF" is -1). Anything else, including a decimal
// number outside 32 bits or any character after the number, is not one.
std::optional<std::int32_t> parseFieldNumber(std::string_view text);

// What a field delivers: its number, or `minValue` when the text is not one.
std::int32_t readFieldValue(std::string_view text, std::int32_t minValue);

} // namespace fields
