// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRgb>

#include <QtGlobal>

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

class QImage;

// Pixel-exact rasterisation onto a 32-bit image. Every coordinate is 64-bit
// so that any pair of int end points can be handled without overflow, and
// everything is clipped to the image.
namespace plotting::raster {

struct Point {
    std::int64_t x;
    std::int64_t y;
};

// The colour each pixel had before it was first changed, by its offset in
// the image; `seen` marks (a bit a pixel) the pixels noted.
struct ChangeNotes {
    std::vector<std::pair<qsizetype, QRgb>> first;
    std::vector<std::uint64_t> seen;

    void note(qsizetype offset, QRgb before)
    {
        std::uint64_t &word = seen[std::size_t(offset) / 64];
        const std::uint64_t bit = std::uint64_t(1) << (std::size_t(offset) % 64);
        if (word & bit)
            return;
        word |= bit;
        first.emplace_back(offset, before);
    }
};

class PixelWriter {
public:
    PixelWriter(QImage &image, QRgb color);

    int width() const { return width_; }
    int height() const { return height_; }

    // Fills the inclusive rectangle [x0, x1] x [y0, y1], clipped.
    void fill(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1);

    // Whether any pixel it wrote had another colour before.
    bool changedAny() const { return changed_ != 0; }

    // From now on, each pixel it changes is noted with the colour it had.
    void noteChangesIn(ChangeNotes *notes) { notes_ = notes; }

private:
    void fillNoting(int left, int top, int right, int bottom);

    QRgb *pixels_;
    qsizetype pixelsPerLine_;
    QRgb color_;
    int width_;
    int height_;
    // The bits in which written pixels differed from the colour, gathered
    // without a branch per pixel.
    QRgb changed_ = 0;
    ChangeNotes *notes_ = nullptr;
};

// A one-pixel line from `from` towards `to`, without its end point.
void thinLine(PixelWriter &writer, Point from, Point to);

// A solid round-capped line of the given width (2 or more), each line a
// segment of its own.
void wideLine(PixelWriter &writer, Point from, Point to, int width);

// A line of width 2 from `start` through each point in turn, where every
// point lies one column right of the one before, as curves are made: each
// column is written once. wideLine draws a single such step with it.
void twoPixelStepsRight(PixelWriter &writer, QPoint start, std::span<const QPoint> points);

// Outline of the cells x0 ... x1 - 1, y0 ... y1 - 1 in a pen of `penWidth`.
void rectangleOutline(PixelWriter &writer, Point topLeft, Point bottomRightExclusive, int penWidth);

} // namespace plotting::raster
