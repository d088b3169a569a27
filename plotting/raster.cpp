// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "raster.h"

#include <QImage>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace plotting::raster {

namespace {

__extension__ using Int128 = __int128;

// A width past which a stamp covers the whole image anyway; keeps the span
// arithmetic far away from overflow.
constexpr std::int64_t WidestUsefulPen = 1 << 20;

std::int64_t sign(std::int64_t value)
{
    return (value > 0) - (value < 0);
}

// The straight walk from `from` to `to`: step t of `steps` moves one pixel
// along the major axis, and the minor axis follows the nearest pixel row of
// the ideal line (halves go away from the start).
class LineWalk {
public:
    LineWalk(Point from, Point to)
    {
        const std::int64_t dx = to.x - from.x;
        const std::int64_t dy = to.y - from.y;
        xMajor_ = std::llabs(dx) >= std::llabs(dy);
        majorStart_ = xMajor_ ? from.x : from.y;
        minorStart_ = xMajor_ ? from.y : from.x;
        const std::int64_t majorDelta = xMajor_ ? dx : dy;
        const std::int64_t minorDelta = xMajor_ ? dy : dx;
        steps_ = std::llabs(majorDelta);
        majorStep_ = majorDelta < 0 ? -1 : 1;
        minorStep_ = sign(minorDelta);
        minorRise_ = std::llabs(minorDelta);
    }

    bool xMajor() const { return xMajor_; }
    std::int64_t steps() const { return steps_; }
    // Every step on the same minor line: a horizontal or vertical line.
    bool straightAlong() const { return minorRise_ == 0; }

    std::int64_t major(std::int64_t t) const { return majorStart_ + majorStep_ * t; }

    std::int64_t minor(std::int64_t t) const
    {
        if (steps_ == 0)
            return minorStart_;
        const Int128 offset = (Int128(2) * t * minorRise_ + steps_) / (Int128(2) * steps_);
        return minorStart_ + minorStep_ * static_cast<std::int64_t>(offset);
    }

    // Steps whose major coordinate lies in [low, high], within [0, lastStep].
    bool stepsCovering(std::int64_t low, std::int64_t high, std::int64_t lastStep,
                       std::int64_t &first, std::int64_t &last) const
    {
        if (majorStep_ > 0) {
            first = low - majorStart_;
            last = high - majorStart_;
        } else {
            first = majorStart_ - high;
            last = majorStart_ - low;
        }
        first = std::max<std::int64_t>(first, 0);
        last = std::min(last, lastStep);
        return first <= last;
    }

private:
    bool xMajor_ = true;
    std::int64_t majorStart_ = 0;
    std::int64_t minorStart_ = 0;
    std::int64_t steps_ = 0;
    std::int64_t majorStep_ = 1;
    std::int64_t minorStep_ = 0;
    std::int64_t minorRise_ = 0;
};

// Stamps a `width` x `width` block at every pixel of the walk for steps
// 0 ... lastStep. Done one major line at a time: the blocks over one line
// merge into a single span, so the cost is bounded by the image, not by the
// length of the line.
void stampAlong(PixelWriter &writer, const LineWalk &walk, std::int64_t lastStep, std::int64_t width)
{
    const std::int64_t before = width / 2;
    const std::int64_t after = width - 1 - before;
    const std::int64_t majorSize = walk.xMajor() ? writer.width() : writer.height();
    const std::int64_t lineStart = std::min(walk.major(0), walk.major(lastStep));
    const std::int64_t lineEnd = std::max(walk.major(0), walk.major(lastStep));
    const std::int64_t from = std::max<std::int64_t>(0, lineStart - before);
    const std::int64_t to = std::min(majorSize - 1, lineEnd + after);
    if (walk.straightAlong()) {
        // The blocks merge into one rectangle (the axes are such lines).
        const std::int64_t minor = walk.minor(0);
        if (walk.xMajor())
            writer.fill(from, minor - before, to, minor + after);
        else
            writer.fill(minor - before, from, minor + after, to);
        return;
    }
    for (std::int64_t line = from; line <= to; ++line) {
        std::int64_t first = 0;
        std::int64_t last = 0;
        if (!walk.stepsCovering(line - after, line + before, lastStep, first, last))
            continue;
        const std::int64_t minorA = walk.minor(first);
        const std::int64_t minorB = walk.minor(last);
        const std::int64_t spanStart = std::min(minorA, minorB) - before;
        const std::int64_t spanEnd = std::max(minorA, minorB) + after;
        if (walk.xMajor())
            writer.fill(line, spanStart, line, spanEnd);
        else
            writer.fill(spanStart, line, spanEnd, line);
    }
}

} // namespace

PixelWriter::PixelWriter(QImage &image, QRgb color)
    : pixels_(reinterpret_cast<QRgb *>(image.bits())),
      pixelsPerLine_(image.bytesPerLine() / qsizetype(sizeof(QRgb))),
      color_(color),
      width_(image.width()),
      height_(image.height())
{
}

void PixelWriter::fill(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1)
{
    const int left = static_cast<int>(std::max<std::int64_t>(x0, 0));
    const int top = static_cast<int>(std::max<std::int64_t>(y0, 0));
    if (x0 >= width_ || y0 >= height_ || x1 < left || y1 < top)
        return;
    const int right = static_cast<int>(std::min<std::int64_t>(x1, width_ - 1));
    const int bottom = static_cast<int>(std::min<std::int64_t>(y1, height_ - 1));
    if (notes_) {
        fillNoting(left, top, right, bottom);
        return;
    }
    // Locals: a pixel written could otherwise be the members, to the
    // compiler, and they would be read again for every pixel.
    const QRgb color = color_;
    const qsizetype perLine = pixelsPerLine_;
    QRgb *line = pixels_ + top * perLine;
    QRgb changed = 0;
    if (left == right) {
        // Curves are mostly one-column strokes.
        for (int row = top; row <= bottom; ++row, line += perLine) {
            changed |= line[left] ^ color;
            line[left] = color;
        }
        changed_ |= changed;
        return;
    }
    // Rows already of the colour are only read; once a difference is
    // known, the rest are only written.
    const int count = right - left + 1;
    for (int row = top; row <= bottom; ++row, line += perLine) {
        QRgb *span = line + left;
        if (!(changed_ | changed)) {
            QRgb differs = 0;
            for (int x = 0; x < count; ++x)
                differs |= span[x] ^ color;
            if (!differs)
                continue;
            changed = differs;
        }
        std::fill_n(span, count, color);
    }
    changed_ |= changed;
}

void PixelWriter::fillNoting(int left, int top, int right, int bottom)
{
    for (int row = top; row <= bottom; ++row) {
        const qsizetype start = row * pixelsPerLine_;
        for (int x = left; x <= right; ++x) {
            QRgb &pixel = pixels_[start + x];
            if (pixel == color_)
                continue;
            notes_->note(start + x, pixel);
            changed_ |= pixel ^ color_;
            pixel = color_;
        }
    }
}

void thinLine(PixelWriter &writer, Point from, Point to)
{
    const LineWalk walk(from, to);
    if (walk.steps() == 0)
        return;
    stampAlong(writer, walk, walk.steps() - 1, 1);
}

void wideLine(PixelWriter &writer, Point from, Point to, int width)
{
    // Coordinates come from ints; a step one column right is a curve's.
    if (width == 2 && to.x == from.x + 1) {
        const QPoint end(static_cast<int>(to.x), static_cast<int>(to.y));
        twoPixelStepsRight(writer, QPoint(static_cast<int>(from.x), static_cast<int>(from.y)), {&end, 1});
        return;
    }
    const LineWalk walk(from, to);
    stampAlong(writer, walk, walk.steps(), std::min<std::int64_t>(width, WidestUsefulPen));
}

void twoPixelStepsRight(PixelWriter &writer, QPoint start, std::span<const QPoint> points)
{
    twoPixelRunsRight(start, points, [&writer](std::int64_t column, std::int64_t top, std::int64_t bottom) {
        writer.fill(column, top, column, bottom);
    });
}

void rectangleOutline(PixelWriter &writer, Point topLeft, Point bottomRightExclusive, int penWidth)
{
    const std::int64_t width = std::clamp<std::int64_t>(penWidth, 1, WidestUsefulPen);
    const std::int64_t before = width / 2;
    const std::int64_t after = width - 1 - before;
    const std::int64_t left = topLeft.x;
    const std::int64_t top = topLeft.y;
    const std::int64_t right = bottomRightExclusive.x - 1;
    const std::int64_t bottom = bottomRightExclusive.y - 1;
    writer.fill(left - before, top - before, right + after, top + after);
    writer.fill(left - before, bottom - before, right + after, bottom + after);
    writer.fill(left - before, top - before, left + after, bottom + after);
    writer.fill(right - before, top - before, right + after, bottom + after);
}

} // namespace plotting::raster
