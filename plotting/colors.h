// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRgb>

#include <cstdint>

class QPalette;

namespace plotting {

// A colour as the program names it: red in the lowest byte, then green, then
// blue. A high byte of 0x80 names a desktop system colour by the index in the
// low byte, resolved through the desktop's palette when it is drawn.
struct TColor {
    std::uint32_t value;

    friend constexpr bool operator==(TColor, TColor) = default;
};

inline constexpr TColor clBlack{0x000000};
inline constexpr TColor clGreen{0x008000};
inline constexpr TColor clNavy{0x800000};
inline constexpr TColor clBlue{0xFF0000};
inline constexpr TColor clRed{0x0000FF};
inline constexpr TColor clWhite{0xFFFFFF};
inline constexpr TColor clBtnFace{0x8000000F};
inline constexpr TColor clWindowText{0x80000008};

// The brush that fills rectangles and the cells of text; it never changes.
inline constexpr TColor BrushColor = clWhite;

constexpr bool isSystemColor(TColor color)
{
    return (color.value >> 24) == 0x80;
}

// The RGB value of a plain colour; system colours come from the palette.
QRgb resolveColor(TColor color, const QPalette &palette);

} // namespace plotting
