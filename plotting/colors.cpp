// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "colors.h"

#include <QPalette>

#include <array>
#include <utility>

namespace plotting {

namespace {

// Desktop system-colour indices and the palette roles that play their part.
constexpr std::array systemColorRoles{
    std::pair{5u, QPalette::Base},             // window background
    std::pair{8u, QPalette::WindowText},       // window text
    std::pair{13u, QPalette::Highlight},       // selection
    std::pair{14u, QPalette::HighlightedText}, // selected text
    std::pair{15u, QPalette::Button},          // button face
    std::pair{16u, QPalette::Dark},            // button shadow
    std::pair{18u, QPalette::ButtonText},      // button text
    std::pair{20u, QPalette::Light},           // button highlight
    std::pair{21u, QPalette::Shadow},          // dark 3-D shadow
    std::pair{22u, QPalette::Midlight},        // 3-D light
    std::pair{23u, QPalette::ToolTipText},     // hint text
    std::pair{24u, QPalette::ToolTipBase},     // hint background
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
