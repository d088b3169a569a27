// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_output.h"

#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QImageWriter>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QSaveFile>

#include <algorithm>

namespace picture_output {

QString softwareName()
{
    return QStringLiteral("Vlnoplet kmitov " VLNOPLET_VERSION);
}

std::optional<QString> pngFileName(const QString &chosen)
{
    const QString suffix = QFileInfo(chosen).suffix();
    if (suffix.isEmpty())
        return chosen + QStringLiteral(".png");
    if (suffix.compare(QLatin1String("png"), Qt::CaseInsensitive) == 0)
        return chosen;
    return std::nullopt;
}

QString writePng(const QImage &image, const QString &path, const QString &description)
{
    // Written beside the target and renamed over it when complete, so a
    // failed write leaves an earlier file as it was and no partial one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    QImageWriter writer(&file, "png");
    writer.setText(QStringLiteral("Description"), description);
    writer.setText(QStringLiteral("Software"), softwareName());
    if (!writer.write(image)) {
        const QString reason = file.error() != QFileDevice::NoError ? file.errorString() : writer.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

QMimeData *imageWithText(const QImage &image, const QString &description)
{
    auto *data = new QMimeData;
    data->setImageData(image);
    data->setText(description);
    return data;
}

void printPicture(QPrinter &printer, const QImage &image, const QString &caption, const QFont &font)
{
    QPainter painter(&printer);
    const QRect printable = painter.viewport();
    const double dotsPerPixel = double(printer.resolution()) / DesignDotsPerInch;
    const double scale = std::min(dotsPerPixel, double(printable.width()) / image.width());
    // Exact, not rounded to device dots, so the plot is exactly 613 / 96
    // inches wide.
    const QSizeF size(image.width() * scale, image.height() * scale);
    const QRectF target(QPointF((printable.width() - size.width()) / 2, 0), size);

    // PDF viewers smooth an image they enlarge a little, and without the
    // hint Qt stores it as JPEG: a whole enlargement, stored losslessly,
    // keeps every pixel a sharp square.
    const QImage enlarged = image.scaled(image.size() * PrintEnlargement, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(target, enlarged);

    QFont captionFont = font;
    // The window's face is sized in screen pixels; on paper it keeps its size
    // at the design density.
    if (font.pixelSize() > 0)
        captionFont.setPointSizeF(font.pixelSize() * 72.0 / DesignDotsPerInch);
    painter.setFont(captionFont);
    painter.setPen(Qt::black);
    const int gap = printer.resolution() / 6;
    const QRectF captionArea(target.left(), target.bottom() + gap, target.width(),
                             printable.height() - target.bottom() - gap);
    painter.drawText(captionArea, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, caption);
}

} // namespace picture_output
