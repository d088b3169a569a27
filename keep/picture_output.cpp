// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_output.h"

#include "lesson.h"

#include "design_font.h"
#include "plot_geometry.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QImageWriter>
#include <QMimeData>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace picture_output {

namespace {

// PNG's CRC-32 of a chunk's type and data.
quint32 chunkCrc(const QByteArray &typeAndData)
{
    quint32 crc = 0xffffffffu;
    for (const char c : typeAndData) {
        // Char may be signed; without the cast a byte of 0x80 or more would spread ones over the
        // upper bits of the sum.
        crc ^= static_cast<unsigned char>(c);
        // One bit at a time, low bit first. 0u - (crc & 1u) is all ones when the low bit is set
        // and zero otherwise, so the polynomial is mixed in only for a set bit, with no branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void appendBigEndian(QByteArray &bytes, quint32 value)
{
    // Shifts of 24, 16, 8 and 0 put the highest byte first: 13 becomes 00 00 00 0d.
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(char((value >> shift) & 0xff));
}

// The caller must make sure that four bytes exist from `at`; nothing is checked here.
quint32 bigEndianAt(const QByteArray &bytes, qsizetype at)
{
    quint32 value = 0;
    for (qsizetype i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

QByteArray lessonKey()
{
    return QByteArray(lesson::PngKey.data(), qsizetype(lesson::PngKey.size()));
}

constexpr qsizetype SignatureBytes = 8;

} // namespace

QString softwareName()
{
    return QStringLiteral("Vlnoplet kmitov " VLNOPLET_VERSION);
}

std::optional<QString> fileNameWith(const QString &chosen, const QString &wanted)
{
    // Only what follows the last dot counts: "graf.v2" has the suffix "v2" and is turned down, not
    // lengthened.
    const QString suffix = QFileInfo(chosen).suffix();
    if (suffix.isEmpty())
        return chosen + QLatin1Char('.') + wanted;
    // Letter case is ignored and the name kept as typed, so "graf.PNG" stays as it is.
    if (suffix.compare(wanted, Qt::CaseInsensitive) == 0)
        return chosen;
    return std::nullopt;
}

std::optional<QString> pngFileName(const QString &chosen)
{
    return fileNameWith(chosen, QStringLiteral("png"));
}

QByteArray pngBytes(const QImage &image, const QString &description, const QByteArray &lesson)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setText(QStringLiteral("Description"), description);
    writer.setText(QStringLiteral("Software"), softwareName());
    if (!writer.write(image))
        return {};
    if (!lesson.isEmpty()) {
        // A text chunk of its own before the end chunk, its lines kept as
        // they are (the writer's texts are made one line).
        QByteArray chunk = "tEXt" + lessonKey() + '\0' + lesson;
        QByteArray whole;
        // A chunk's length counts its data alone, so the four bytes of the type are taken off.
        appendBigEndian(whole, quint32(chunk.size() - 4));
        whole += chunk;
        // The CRC covers type and data but not the length, which is why `chunk` is built apart
        // from it.
        appendBigEndian(whole, chunkCrc(chunk));
        // The end chunk has no data: 4 bytes of length, 4 of type and 4 of CRC. The insertion
        // relies on it being the last thing the writer wrote.
        constexpr qsizetype EndChunkBytes = 12;
        bytes.insert(bytes.size() - EndChunkBytes, whole);
    }
    return bytes;
}

bool isPng(const QByteArray &bytes)
{
    return bytes.startsWith("\x89PNG\r\n\x1a\n");
}

CarriedLesson lessonInPng(const QByteArray &png)
{
    if (!isPng(png))
        return {};
    // The closing zero is part of the match, so a longer key that merely begins the same is not
    // taken for the lesson's.
    const QByteArray wanted = lessonKey() + '\0';
    // Chunk by chunk: length, type, data, CRC. A chunk that runs past the
    // end ends the search; another chunk's bad CRC is not the lesson's
    // concern, the lesson chunk's own makes the lesson damaged.
    for (qsizetype at = SignatureBytes; at + 12 <= png.size();) {
        const quint32 length = bigEndianAt(png, at);
        // The loop's condition keeps the subtraction from going below zero. Comparing with what is
        // left also bounds the length before it is used as an offset.
        if (length > quint32(png.size() - at - 12))
            return {};
        const QByteArray typeAndData = png.mid(at + 4, 4 + qsizetype(length));
        if (typeAndData.startsWith("tEXt") && typeAndData.mid(4).startsWith(wanted)) {
            if (chunkCrc(typeAndData) != bigEndianAt(png, at + 8 + qsizetype(length)))
                return {CarriedLesson::State::Damaged, {}};
            // Skips the type, the key and its zero. The first chunk with the key decides; later
            // ones are not looked at.
            return {CarriedLesson::State::Found, typeAndData.mid(4 + wanted.size())};
        }
        if (typeAndData.startsWith("IEND"))
            break;
        // A first chunk with 13 bytes of data takes the search from 8 to 8 + 12 + 13 = 33.
        at += 12 + qsizetype(length);
    }
    return {};
}

QMimeData *imageWithText(const QImage &image, const QString &description)
{
    // Made without a parent: the caller owns it until it hands it on, as PictureKeeper::copy does
    // to the clipboard.
    auto *data = new QMimeData;
    data->setImageData(image);
    data->setText(description);
    return data;
}

bool drawPage(QPagedPaintDevice &device, const PagePlot &plot, const QString &caption, const QFont &font)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QRect printable = painter.viewport();
    const int dotsPerInch = device.logicalDpiX();
    // At 1200 dots per inch and a design density of 96 this is 12.5 dots for a plot pixel. The
    // minimum below only ever shrinks the plot to the page's width, never enlarges it.
    const double dotsPerPixel = double(dotsPerInch) / plotting::DesignDotsPerInch;
    const double scale = std::min(dotsPerPixel, double(printable.width()) / plotting::SurfaceWidth);
    // Exact, not rounded to device dots, so the plot is exactly 613 / 96
    // inches wide.
    const QSizeF size(plotting::SurfaceWidth * scale, plotting::SurfaceHeight * scale);
    const QRectF target(QPointF((printable.width() - size.width()) / 2, 0), size);
    plot.draw(painter, target);

    // A font sized in points reports a pixel size of -1 and is left alone; one of 16 pixels
    // becomes 16 * 72 / 96 = 12 points.
    QFont captionFont = font;
    // The window's face is sized in screen pixels; on paper it keeps its size
    // at the design density.
    if (font.pixelSize() > 0)
        captionFont.setPointSizeF(font.pixelSize() * plotting::PointsPerInch / plotting::DesignDotsPerInch);
    painter.setFont(captionFont);
    const int gap = dotsPerInch / CaptionGapPerInch;
    double below = target.bottom() + gap;
    if (plot.legend) {
        // The legend is offered all the room left under the plot and returns the height it used.
        // Zero leaves `below` alone, so the caption does not get a second gap.
        const double legend = plot.legend(painter, QRectF(target.left(), below, target.width(), printable.height() - below),
                                          captionFont);
        if (legend > 0)
            below += legend + gap;
    }
    // The legend was given the same painter and may have changed its font, so the font is set
    // again.
    painter.setFont(captionFont);
    painter.setPen(Qt::black);
    const QRectF captionArea(target.left(), below, target.width(), printable.height() - below);
    painter.drawText(captionArea, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, caption);
    return painter.end();
}

QByteArray pdfBytes(const QPageLayout &layout, int dotsPerInch, const QString &title, const PagePlot &plot,
                    const QString &caption, const QFont &font)
{
    QByteArray bytes;
    {
        // The inner scope ends the writer and then the buffer, both of which work on `bytes`,
        // before the bytes are returned.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        // Layout and resolution have to be set before drawPage, which takes the printable area and
        // the dots per inch from the device.
        writer.setPageLayout(layout);
        writer.setResolution(dotsPerInch);
        writer.setTitle(title);
        writer.setCreator(softwareName());
        if (!drawPage(writer, plot, caption, font))
            return {};
    }
    return bytes;
}

} // namespace picture_output
