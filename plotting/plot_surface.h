// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drawing_state.h"
#include "plot_geometry.h"
#include "raster.h"

#include <QFont>
#include <QImage>
#include <QPalette>

#include <cstdint>
#include <optional>
#include <span>

class QString;

namespace plotting {

struct LabelInks;

// The raster every picture is drawn on, with the drawing state it carries
// between commands. Its pixels are the only record of what was drawn.
class PlotSurface {
public:
    // Starts white, with a 1-pixel black pen; system colours resolve
    // through `palette`.
    explicit PlotSurface(const QPalette &palette, QSize size = SurfaceSize);

    // The pixels, stored from the first drawing on (or from this call): a
    // window that shows an empty plot keeps no picture of it.
    const QImage &image() const;
    // The one colour of a picture whose pixels are not stored yet (nothing
    // was drawn and the image was never asked for); none once they are.
    std::optional<QRgb> plainColor() const;
    QSize size() const { return size_; }
    const DrawingState &state() const { return state_; }
    // Counts the drawing calls that wrote a pixel of another colour than
    // it had: a command of one colour changed the picture exactly when the
    // count moved, told without copying or comparing the picture.
    std::uint64_t changes() const { return changes_; }
    // For drawings that write a pixel more than once (the axes' label cells
    // over their lines): from watchPixels() on, the first colour of each
    // pixel changed is noted, and watchedPixelsChanged() tells whether any
    // of them differs from it now, and stops watching.
    void watchPixels();
    bool watchedPixelsChanged();

    // Back to a white surface and the drawing state it starts with, in the
    // same pixel buffer once there is one.
    void restart();

    void setPenWidth(int width);
    void setPenColor(TColor color);
    void setFontColor(TColor color);

    void moveTo(int x, int y);
    // Draws from the current position to (x, y), leaving out (x, y) itself
    // with a 1-pixel pen; (x, y) becomes the current position.
    void lineTo(int x, int y);
    // lineTo each point in turn, with the pen looked up once for them all.
    void polylineTo(std::span<const QPoint> points);
    // Fills the text's cell with the brush and draws the text in the font
    // colour, top-left at (x, y); the current position moves to its right.
    void textOut(int x, int y, const QString &text);
    // Outlines with the pen and fills with the brush the cells
    // x1 ... x2 - 1, y1 ... y2 - 1.
    void rectangle(int x1, int y1, int x2, int y2);

private:
    QRgb resolved(TColor color) const;
    raster::PixelWriter writer(QRgb color);
    void penLine(raster::PixelWriter &writer, QPoint to);
    void count(const raster::PixelWriter &writer);
    const QFont &font();
    QImage &pixels();

    QSize size_;
    mutable QImage image_;
    DrawingState state_;
    QPalette palette_;
    // Looked up on first use: a plot without labels never touches fonts.
    std::optional<QFont> font_;
    // The labels' texts laid out in that face, shared by every surface.
    LabelInks *inks_ = nullptr;
    // Kept between watches, so that watching allocates once.
    std::optional<raster::ChangeNotes> notes_;
    bool watching_ = false;
    std::uint64_t changes_ = 0;
};

} // namespace plotting
