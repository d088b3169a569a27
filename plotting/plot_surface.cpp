// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot_surface.h"

#include "design_font.h"
#include "raster.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace plotting {

namespace {

int saturatedSum(int a, std::int64_t b)
{
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t(a) + b, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
}

} // namespace

PlotSurface::PlotSurface(const QPalette &palette, QSize size)
    : image_(size, QImage::Format_RGB32), palette_(palette)
{
    image_.fill(resolved(clWhite));
}

void PlotSurface::restart()
{
    image_.fill(resolved(clWhite));
    state_ = DrawingState{};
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
    raster::PixelWriter writer(image_, resolved(state_.penColor));
    penLine(writer, QPoint(x, y));
}

void PlotSurface::polylineTo(std::span<const QPoint> points)
{
    raster::PixelWriter writer(image_, resolved(state_.penColor));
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
    const int advance = QFontMetrics(face).horizontalAdvance(text);
    state_.currentPosition = QPoint(saturatedSum(x, advance), y);
    if (advance <= 0)
        return;

    const std::int64_t right = std::int64_t(x) + advance;
    const std::int64_t bottom = std::int64_t(y) + LabelCellHeight;
    raster::PixelWriter cell(image_, resolved(BrushColor));
    cell.fill(x, y, right - 1, bottom - 1);

    // Past this point the cell overlaps the image, so every coordinate
    // QPainter sees is small.
    if (x >= image_.width() || y >= image_.height() || right <= 0 || bottom <= 0)
        return;
    QPainter painter(&image_);
    painter.setFont(face);
    painter.setPen(QColor(resolved(state_.fontColor)));
    painter.drawText(QPoint(x, y + LabelBaseline), text);
}

void PlotSurface::rectangle(int x1, int y1, int x2, int y2)
{
    const auto [left, right] = std::minmax(x1, x2);
    const auto [top, bottom] = std::minmax(y1, y2);
    if (left == right || top == bottom)
        return;

    raster::PixelWriter inside(image_, resolved(BrushColor));
    inside.fill(std::int64_t(left) + 1, std::int64_t(top) + 1, std::int64_t(right) - 2, std::int64_t(bottom) - 2);
    raster::PixelWriter outline(image_, resolved(state_.penColor));
    raster::rectangleOutline(outline, {left, top}, {right, bottom}, state_.penWidth);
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
