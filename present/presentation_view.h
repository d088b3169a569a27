// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot_record.h"
#include "plot_surface.h"
#include "screen_picture.h"

#include <QWidget>

class QScreen;

// The plot alone on a full screen, for a class: the picture enlarged by the
// largest whole factor (in device pixels) at which it fits, each pixel a
// sharp block, centred on white, and below it, in the room left, the
// record's sentence in large type. It is a view: it reads the surface and
// the record each time it paints and changes neither, so it follows every
// command the window runs.
class PresentationView : public QWidget {
    Q_OBJECT

public:
    PresentationView(const plotting::PlotSurface &surface, const PlotRecord &record);

    // Full screen on `screen`.
    void present(QScreen *screen);

    // The factor the picture is shown at, and where (in logical pixels).
    int factor() const;
    QRectF pictureRect() const;
    // The lines of the sentence shown below the picture (none when not even
    // one fits).
    QStringList captionLines() const;

    // The screen to present on: another than the window's when there is one
    // (a laptop's projector), else the window's own.
    static QScreen *screenBeside(const QWidget *window);

signals:
    // Escape, F11, or its context menu's one entry.
    void closeRequested();
    // Any other key it got (the window keeps the keyboard, but a click can
    // give the presentation a key): the window's to act on.
    void keyHanded(QKeyEvent *event);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // The view's size in device pixels.
    QSize deviceSize() const;
    QFont captionFont() const;
    QRectF captionRoom() const;

    const plotting::PlotSurface &surface_;
    const PlotRecord &record_;
    ScreenPictureCache shown_;
};
