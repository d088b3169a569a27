// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen_picture.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

bool whole(qreal factor)
{
    return std::abs(factor - std::round(factor)) < 1e-9;
}

// For each device pixel along one side, the picture's pixels it covers and
// how much of it each covers; what lies past the picture's edge is white.
struct Share {
    int from;
    std::vector<float> weights;
    float white;
};

std::vector<Share> shares(int pictureSize, int deviceSize, qreal factor)
{
    std::vector<Share> result(static_cast<std::size_t>(deviceSize));
    for (int j = 0; j < deviceSize; ++j) {
        const qreal start = j / factor;
        const qreal end = (j + 1) / factor;
        Share &share = result[std::size_t(j)];
        share.from = int(std::floor(start));
        float covered = 0;
        for (int i = share.from; i < end && i < pictureSize; ++i) {
            const qreal overlap = std::min<qreal>(end, i + 1) - std::max<qreal>(start, i);
            const float weight = float(overlap * factor);
            share.weights.push_back(weight);
            covered += weight;
        }
        share.white = std::max(0.0f, 1.0f - covered);
    }
    return result;
}

// The picture reduced by area from an enlargement in blocks by the next
// whole factor; done in one step, every device pixel the mean of the
// picture's pixels over its area, which keeps the ink of every stroke
// exactly and puts it where the stroke lies.
QImage byArea(const QImage &source, QSize size, qreal factor)
{
    const QImage picture = source.convertToFormat(QImage::Format_RGB32);
    const std::vector<Share> columns = shares(picture.width(), size.width(), factor);
    const std::vector<Share> rows = shares(picture.height(), size.height(), factor);

    // Across first, into a float row per picture row.
    std::vector<float> across(std::size_t(picture.height()) * std::size_t(size.width()) * 3);
    for (int y = 0; y < picture.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        float *out = &across[std::size_t(y) * std::size_t(size.width()) * 3];
        for (int j = 0; j < size.width(); ++j) {
            const Share &share = columns[std::size_t(j)];
            float r = 255 * share.white, g = r, b = r;
            for (std::size_t k = 0; k < share.weights.size(); ++k) {
                const QRgb pixel = line[share.from + int(k)];
                r += share.weights[k] * float(qRed(pixel));
                g += share.weights[k] * float(qGreen(pixel));
                b += share.weights[k] * float(qBlue(pixel));
            }
            out[3 * j] = r;
            out[3 * j + 1] = g;
            out[3 * j + 2] = b;
        }
    }
    QImage result(size, QImage::Format_RGB32);
    for (int i = 0; i < size.height(); ++i) {
        const Share &share = rows[std::size_t(i)];
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(i));
        for (int j = 0; j < size.width(); ++j) {
            float channel[3];
            for (int c = 0; c < 3; ++c) {
                float value = 255 * share.white;
                for (std::size_t k = 0; k < share.weights.size(); ++k)
                    value += share.weights[k] *
                             across[(std::size_t(share.from) + k) * std::size_t(size.width()) * 3 + 3 * std::size_t(j) +
                                    std::size_t(c)];
                channel[c] = std::clamp(value, 0.0f, 255.0f);
            }
            line[j] = qRgb(int(std::lround(channel[0])), int(std::lround(channel[1])), int(std::lround(channel[2])));
        }
    }
    return result;
}

} // namespace

QImage screenPicture(const QImage &picture, qreal factor)
{
    const QSize size(int(std::ceil(picture.width() * factor - 1e-9)),
                     int(std::ceil(picture.height() * factor - 1e-9)));
    if (whole(factor))
        return factor == 1 ? picture : picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return byArea(picture, size, factor);
}

const QImage &ScreenPictureCache::at(const QImage &picture, qreal factor)
{
    if (picture.cacheKey() != key_ || factor != factor_ || shown_.isNull()) {
        shown_ = screenPicture(picture, factor);
        key_ = picture.cacheKey();
        factor_ = factor;
    }
    return shown_;
}
