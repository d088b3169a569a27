// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

class QFont;
class QImage;
class QMimeData;
class QPrinter;

// Keeping the plot's picture: as a PNG file, on the clipboard, on paper.
// The picture is pixel art, so it is never blurred or compressed with loss.
namespace picture_output {

// The program's name and version, as the PNG's Software text says it.
QString softwareName();

// The name to save under: ".png" added to a name without an extension;
// nothing for a name with another extension, as only PNG is written.
std::optional<QString> pngFileName(const QString &chosen);

// Writes the image as PNG with the description in its text, replacing the
// file only when the whole of it is written. Empty on success, else the
// system's reason.
QString writePng(const QImage &image, const QString &path, const QString &description);

// The image and its description as one clipboard entry.
QMimeData *imageWithText(const QImage &image, const QString &description);

// Each surface pixel becomes a block this many pixels square in print.
inline constexpr int PrintEnlargement = 4;
// The window's design density: the plot prints at 613 / 96 inches wide.
inline constexpr int DesignDotsPerInch = 96;

// One page: the picture at the design density (narrowed to fit the page),
// centred at the top of the printable area, the caption in `font` below.
void printPicture(QPrinter &printer, const QImage &image, const QString &caption, const QFont &font);

} // namespace picture_output
