// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class QFont;
class QImage;
class QMimeData;
class QPageLayout;
class QPagedPaintDevice;
class QPainter;
class QRectF;

// The plot's picture as a PNG file, a clipboard entry and a printed page.
// The picture is pixel art, so it is never blurred or compressed with loss.
namespace picture_output {

// The program's name and version, as the PNG's Software text says it.
QString softwareName();

// The name to save under: ".png" added to a name without an extension;
// nothing for a name with another extension, as only PNG is written.
std::optional<QString> pngFileName(const QString &chosen);
// The same for a file of another kind: `suffix` is "svg" or "pdf".
std::optional<QString> fileNameWith(const QString &chosen, const QString &suffix);

// The image as a PNG file's bytes, with the description in its text, and
// the lesson that draws it, when there is one, in a text of its own.
QByteArray pngBytes(const QImage &image, const QString &description, const QByteArray &lesson = {});
// Whether bytes begin as a PNG file does.
bool isPng(const QByteArray &bytes);
// The lesson a PNG file's bytes carry: none, the lesson's text, or a
// lesson chunk that fails its CRC (damaged, not to be read).
struct CarriedLesson {
    enum class State { None, Found, Damaged };
    State state = State::None;
    QByteArray text;
};
CarriedLesson lessonInPng(const QByteArray &png);

// The image and its description as one clipboard entry.
QMimeData *imageWithText(const QImage &image, const QString &description);

// What a printed page shows of the plot: the plot drawn into a box of its
// aspect, and its legend below it (which says how tall it came out; none
// when empty).
struct PagePlot {
    std::function<void(QPainter &, const QRectF &)> draw;
    std::function<double(QPainter &, const QRectF &, const QFont &)> legend;
};

// The plot prints at the window's design density (plotting's
// DesignDotsPerInch): 613 / 96 inches wide.
// The caption stands this far below the picture: a sixth of an inch.
inline constexpr int CaptionGapPerInch = 6;

// One page: the plot at the design density (narrowed to fit the page),
// centred at the top of the printable area, the legend and the caption
// below it in `font` at the size the font has on screen. False when the
// device could not be painted on or did not take the page.
bool drawPage(QPagedPaintDevice &device, const PagePlot &plot, const QString &caption, const QFont &font);

// The same page as a PDF file's bytes, on a page of `layout` at
// `dotsPerInch`; empty when it could not be made.
QByteArray pdfBytes(const QPageLayout &layout, int dotsPerInch, const QString &title, const PagePlot &plot,
                    const QString &caption, const QFont &font);

} // namespace picture_output
