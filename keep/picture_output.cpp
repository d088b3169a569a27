// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_output.h"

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

QString softwareName()
{
    return QStringLiteral("Vlnoplet kmitov " VLNOPLET_VERSION);
}

std::optional<QString> fileNameWith(const QString &chosen, const QString &wanted)
{
    const QString suffix = QFileInfo(chosen).suffix();
    if (suffix.isEmpty())
        return chosen + QLatin1Char('.') + wanted;
    if (suffix.compare(wanted, Qt::CaseInsensitive) == 0)
        return chosen;
    return std::nullopt;
}

std::optional<QString> pngFileName(const QString &chosen)
{
    return fileNameWith(chosen, QStringLiteral("png"));
}

QByteArray pngBytes(const QImage &image, const QString &description)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setText(QStringLiteral("Description"), description);
    writer.setText(QStringLiteral("Software"), softwareName());
    if (!writer.write(image))
        return {};
    return bytes;
}

QMimeData *imageWithText(const QImage &image, const QString &description)
{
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
    const double dotsPerPixel = double(dotsPerInch) / plotting::DesignDotsPerInch;
    const double scale = std::min(dotsPerPixel, double(printable.width()) / plotting::SurfaceWidth);
    // Exact, not rounded to device dots, so the plot is exactly 613 / 96
    // inches wide.
    const QSizeF size(plotting::SurfaceWidth * scale, plotting::SurfaceHeight * scale);
    const QRectF target(QPointF((printable.width() - size.width()) / 2, 0), size);
    plot.draw(painter, target);

    QFont captionFont = font;
    // The window's face is sized in screen pixels; on paper it keeps its size
    // at the design density.
    if (font.pixelSize() > 0)
        captionFont.setPointSizeF(font.pixelSize() * plotting::PointsPerInch / plotting::DesignDotsPerInch);
    painter.setFont(captionFont);
    const int gap = dotsPerInch / CaptionGapPerInch;
    double below = target.bottom() + gap;
    if (plot.legend) {
        const double legend = plot.legend(painter, QRectF(target.left(), below, target.width(), printable.height() - below),
                                          captionFont);
        if (legend > 0)
            below += legend + gap;
    }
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
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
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
