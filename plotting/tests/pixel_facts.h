// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QRgb>

#include <algorithm>
#include <set>
#include <utility>

// Small helpers for stating what a picture must look like.
namespace pixel_facts {

inline constexpr QRgb White = 0xFFFFFFFF;
inline constexpr QRgb Black = 0xFF000000;
inline constexpr QRgb Green = 0xFF008000;
inline constexpr QRgb Blue = 0xFF0000FF;
inline constexpr QRgb Red = 0xFFFF0000;

using PixelSet = std::set<std::pair<int, int>>;

// Every pixel of `color` in the image, as (x, y) pairs.
inline PixelSet pixelsOf(const QImage &image, QRgb color)
{
    PixelSet pixels;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == color)
                pixels.insert({x, y});
        }
    }
    return pixels;
}

// The cells of the inclusive column/row ranges.
inline PixelSet block(int x0, int x1, int y0, int y1)
{
    PixelSet pixels;
    for (int x = x0; x <= x1; ++x) {
        for (int y = y0; y <= y1; ++y)
            pixels.insert({x, y});
    }
    return pixels;
}

inline PixelSet unite(std::initializer_list<PixelSet> parts)
{
    PixelSet all;
    for (const PixelSet &part : parts)
        all.insert(part.begin(), part.end());
    return all;
}

inline int count(const QImage &image, const QRect &area, QRgb color)
{
    int found = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            found += image.pixel(x, y) == color;
    }
    return found;
}

// Rows in column x that have `color`, top to bottom.
inline QList<int> rowsIn(const QImage &image, int x, QRgb color)
{
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixel(x, y) == color)
            rows << y;
    }
    return rows;
}

} // namespace pixel_facts
