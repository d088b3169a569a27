// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot_surface.h"

#include "design_font.h"
#include "raster.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <vector>

namespace plotting {

namespace {

int saturatedSum(int a, std::int64_t b)
{
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t(a) + b, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
}

// A label's ink: the pixels its text covers, from the cell's top left. The
// plot's face is aliased, so each is covered whole or not at all; a text
// is laid out once per process and its ink set down pixel for pixel
// after, as shaping it costs many times a curve.
struct Ink {
    int advance = 0;
    std::vector<QPoint> pixels;
    // Some pixel was covered in part (a face that smooths after all): such
    // text is drawn as it is each time.
    bool whole = true;
};

} // namespace

// The ink of each text laid out so far in one face.
struct LabelInks {
    QHash<QString, Ink> texts;
};

namespace {

LabelInks &inksOf(const QFont &face)
{
    // A map, whose entries stay where they are as others are added: each
    // surface keeps a pointer to its face's.
    static std::map<QString, LabelInks> faces;
    return faces[face.key()];
}

const Ink &inkOf(LabelInks &inks, const QFont &face, const QString &text)
{
    if (const auto found = inks.texts.constFind(text); found != inks.texts.constEnd())
        return *found;
    // Room around the cell for bearings and descenders.
    constexpr int Margin = 16;
    Ink ink;
    ink.advance = QFontMetrics(face).horizontalAdvance(text);
    const int advance = std::max(ink.advance, 0);
    QImage scratch(advance + 2 * Margin, LabelCellHeight + 2 * Margin, QImage::Format_RGB32);
    scratch.fill(Qt::white);
    {
        QPainter painter(&scratch);
        painter.setFont(face);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(Margin, Margin + LabelBaseline), text);
    }
    for (int y = 0; y < scratch.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(scratch.constScanLine(y));
        for (int x = 0; x < scratch.width(); ++x) {
            const QRgb pixel = line[x] | 0xff000000u;
            if (pixel == qRgb(0, 0, 0))
                ink.pixels.emplace_back(x - Margin, y - Margin);
            else if (pixel != qRgb(255, 255, 255))
                ink.whole = false;
        }
    }
    return *inks.texts.insert(text, ink);
}

} // namespace

PlotSurface::PlotSurface(const QPalette &palette, QSize size)
    : size_(size.expandedTo(QSize(0, 0))), palette_(palette)
{
}

const QImage &PlotSurface::image() const
{
    if (image_.isNull() && !size_.isEmpty()) {
        image_ = QImage(size_, QImage::Format_RGB32);
        image_.fill(resolved(clWhite));
    }
    return image_;
}

QImage &PlotSurface::pixels()
{
    image();
    return image_;
}

std::optional<QRgb> PlotSurface::plainColor() const
{
    if (!image_.isNull())
        return std::nullopt;
    return resolved(clWhite);
}

void PlotSurface::restart()
{
    if (!image_.isNull())
        image_.fill(resolved(clWhite));
    state_ = DrawingState{};
    ++changes_;
}

raster::PixelWriter PlotSurface::writer(QRgb color)
{
    raster::PixelWriter writer(pixels(), color);
    if (watching_)
        writer.noteChangesIn(&*notes_);
    return writer;
}

void PlotSurface::watchPixels()
{
    if (!notes_)
        notes_.emplace();
    notes_->first.clear();
    const QImage &image = pixels();
    notes_->seen.assign(std::size_t(image.bytesPerLine() / 4 * image.height() + 63) / 64, 0);
    watching_ = true;
}

bool PlotSurface::watchedPixelsChanged()
{
    if (!watching_)
        return false;
    watching_ = false;
    const auto *pixels = reinterpret_cast<const QRgb *>(image_.constBits());
    return std::any_of(notes_->first.begin(), notes_->first.end(),
                       [pixels](const auto &note) { return pixels[note.first] != note.second; });
}

void PlotSurface::count(const raster::PixelWriter &writer)
{
    if (writer.changedAny())
        ++changes_;
}

void PlotSurface::setPenWidth(int width)
{
    state_.penWidth = width;
}

void PlotSurface::setPenColor(TColor color)
{
    state_.penColor = color;
}

void PlotSurface::setFontColor(TColor color)
{
    state_.fontColor = color;
}

void PlotSurface::moveTo(int x, int y)
{
    state_.currentPosition = QPoint(x, y);
}

void PlotSurface::lineTo(int x, int y)
{
    raster::PixelWriter writer = this->writer(resolved(state_.penColor));
    penLine(writer, QPoint(x, y));
    count(writer);
}

void PlotSurface::polylineTo(std::span<const QPoint> points)
{
    raster::PixelWriter writer = this->writer(resolved(state_.penColor));
    std::size_t next = 0;
    while (next < points.size()) {
        // A run of steps one column to the right, as curves are made of, is
        // drawn column by column; any other segment on its own.
        std::size_t end = next;
        std::int64_t x = state_.currentPosition.x();
        while (state_.penWidth == 2 && end < points.size() && points[end].x() == x + 1) {
            ++x;
            ++end;
        }
        if (end > next) {
            raster::twoPixelStepsRight(writer, state_.currentPosition, points.subspan(next, end - next));
            state_.currentPosition = points[end - 1];
            next = end;
        } else {
            penLine(writer, points[next++]);
        }
    }
    count(writer);
}

void PlotSurface::penLine(raster::PixelWriter &writer, QPoint to)
{
    const raster::Point start{state_.currentPosition.x(), state_.currentPosition.y()};
    const raster::Point end{to.x(), to.y()};
    state_.currentPosition = to;
    if (state_.penWidth <= 1)
        raster::thinLine(writer, start, end);
    else
        raster::wideLine(writer, start, end, state_.penWidth);
}

void PlotSurface::textOut(int x, int y, const QString &text)
{
    const QFont &face = font();
    if (!inks_)
        inks_ = &inksOf(face);
    const Ink &ink = inkOf(*inks_, face, text);
    const int advance = ink.advance;
    state_.currentPosition = QPoint(saturatedSum(x, advance), y);
    if (advance <= 0)
        return;

    const std::int64_t right = std::int64_t(x) + advance;
    const std::int64_t bottom = std::int64_t(y) + LabelCellHeight;
    raster::PixelWriter cell = writer(resolved(BrushColor));
    cell.fill(x, y, right - 1, bottom - 1);
    count(cell);

    // Past this point the cell overlaps the image, so every coordinate
    // QPainter sees is small.
    if (x >= image_.width() || y >= image_.height() || right <= 0 || bottom <= 0)
        return;
    const QRgb color = resolved(state_.fontColor);
    if (!ink.whole) {
        if (watching_) {
            // What text drawing may change: the cell, noted whole.
            const int left = std::max(x, 0);
            const int top = std::max(y, 0);
            const int cellRight = int(std::min<std::int64_t>(right, image_.width()));
            const int cellBottom = int(std::min<std::int64_t>(bottom, image_.height()));
            const auto *pixels = reinterpret_cast<const QRgb *>(image_.constBits());
            const qsizetype perLine = image_.bytesPerLine() / qsizetype(sizeof(QRgb));
            for (int row = top; row < cellBottom; ++row)
                for (int column = left; column < cellRight; ++column)
                    notes_->note(row * perLine + column, pixels[row * perLine + column]);
        }
        QPainter painter(&image_);
        painter.setFont(face);
        painter.setPen(QColor(color));
        painter.drawText(QPoint(x, y + LabelBaseline), text);
        ++changes_;
        return;
    }
    raster::PixelWriter pen = writer(color);
    for (const QPoint &pixel : ink.pixels)
        pen.fill(std::int64_t(x) + pixel.x(), std::int64_t(y) + pixel.y(), std::int64_t(x) + pixel.x(),
                 std::int64_t(y) + pixel.y());
    count(pen);
}

void PlotSurface::rectangle(int x1, int y1, int x2, int y2)
{
    const auto [left, right] = std::minmax(x1, x2);
    const auto [top, bottom] = std::minmax(y1, y2);
    if (left == right || top == bottom)
        return;

    raster::PixelWriter inside = writer(resolved(BrushColor));
    inside.fill(std::int64_t(left) + 1, std::int64_t(top) + 1, std::int64_t(right) - 2, std::int64_t(bottom) - 2);
    count(inside);
    raster::PixelWriter outline = writer(resolved(state_.penColor));
    raster::rectangleOutline(outline, {left, top}, {right, bottom}, state_.penWidth);
    count(outline);
}

QRgb PlotSurface::resolved(TColor color) const
{
    return resolveColor(color, palette_);
}

const QFont &PlotSurface::font()
{
    if (!font_)
        font_ = designFont(Smoothing::Aliased);
    return *font_;
}

} // namespace plotting
