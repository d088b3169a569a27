// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "colors.h"

#include <QPalette>

#include <array>
#include <utility>

namespace plotting {

namespace {

// The desktop system colours the program names, by index, and the palette
// roles that play their part.
constexpr std::array systemColorRoles{
    std::pair{8u, QPalette::WindowText}, // window text
    std::pair{15u, QPalette::Button},    // button face
};

} // namespace

QRgb resolveColor(TColor color, const QPalette &palette)
{
    if (isSystemColor(color)) {
        const unsigned index = color.value & 0xFF;
        for (const auto &[systemIndex, role] : systemColorRoles) {
            if (systemIndex == index)
                return palette.color(QPalette::Active, role).rgb();
        }
        return palette.color(QPalette::Active, QPalette::WindowText).rgb();
    }
    const int red = static_cast<int>(color.value & 0xFF);
    const int green = static_cast<int>((color.value >> 8) & 0xFF);
    const int blue = static_cast<int>((color.value >> 16) & 0xFF);
    return qRgb(red, green, blue);
}

} // namespace plotting
