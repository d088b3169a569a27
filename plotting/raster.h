// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRgb>

#include <QtGlobal>

#include <algorithm>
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

// What a pen of width 2 inks going from `start` through each point in turn,
// where every point lies one column right of the one before, as curves are
// made: visit(column, top, bottom) once a column, left to right.
//
// A segment from column x to x + 1, rising by `rise` from row y, inks the
// rows y - 1 ... y (y + 1 when it rises by one) of column x - 1, the rows
// min - 1 ... max of its end rows in column x, and in column x + 1 the same
// but from min when it rises. A column's three segments give overlapping
// runs, as each holds the row the curve has there, so their union is one
// run: kept for the columns x - 1 ... x + 1 until no later segment can reach
// the first of them.
template <typename Visit>
void twoPixelRunsRight(QPoint start, std::span<const QPoint> points, Visit &&visit)
{
    struct Run {
        std::int64_t top;
        std::int64_t bottom;
        void add(std::int64_t from, std::int64_t to)
        {
            top = std::min(top, from);
            bottom = std::max(bottom, to);
        }
    };
    constexpr Run Empty{INT64_MAX, INT64_MIN};
    Run runs[3] = {Empty, Empty, Empty};
    std::int64_t x = start.x();
    std::int64_t y = start.y();
    for (const QPoint &point : points) {
        const std::int64_t next = point.y();
        const std::int64_t rise = next - y;
        const std::int64_t low = std::min(y, next);
        const std::int64_t high = std::max(y, next);
        runs[0].add(y - 1, rise == 1 ? y + 1 : y);
        runs[1].add(low - 1, high);
        runs[2].add(rise > 0 ? low : low - 1, high);
        visit(x - 1, runs[0].top, runs[0].bottom);
        runs[0] = runs[1];
        runs[1] = runs[2];
        runs[2] = Empty;
        ++x;
        y = next;
    }
    if (!points.empty()) {
        visit(x - 1, runs[0].top, runs[0].bottom);
        visit(x, runs[1].top, runs[1].bottom);
    }
}

// That line written: each column once. wideLine draws a single such step
// with it.
void twoPixelStepsRight(PixelWriter &writer, QPoint start, std::span<const QPoint> points);

// Outline of the cells x0 ... x1 - 1, y0 ... y1 - 1 in a pen of `penWidth`.
void rectangleOutline(PixelWriter &writer, Point topLeft, Point bottomRightExclusive, int penWidth);

} // namespace plotting::raster
