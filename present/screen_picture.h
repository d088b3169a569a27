// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

// The picture as a screen shows it, `factor` device pixels to each of its
// pixels, without a device pixel ratio of its own. At a whole factor each
// pixel becomes a sharp block. At a fractional one nearest-neighbour
// scaling would make some strokes one device pixel wide and others two, so
// each device pixel is the mean of the picture over its area: every stroke
// keeps one width and every digit its shape. The result covers the
// picture's whole extent (sizes rounded up).
QImage screenPicture(const QImage &picture, qreal factor);

// The same, kept until the picture or the factor changes: a repaint of the
// cursor line must not scale the picture again.
class ScreenPictureCache {
public:
    const QImage &at(const QImage &picture, qreal factor);

private:
    QImage shown_;
    qint64 key_ = 0;
    qreal factor_ = 0;
};
