// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot_record.h"
#include "plot_surface.h"

#include <QImage>
#include <QWidget>

#include <optional>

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

    // Where the plot is shown (in logical pixels): as large as the screen
    // allows at its aspect, beside the legend and above the caption.
    QRectF pictureRect() const;
    // The lines of the sentence shown below the picture: at least one.
    QStringList captionLines() const;
    QFont captionFont() const;
    // The legend's place: beside the plot or below it, never over it.
    QRectF legendRect() const;

    // The explorer's cursor, as the window shows it: the degree, what its
    // readout says, and the record's entry it is on.
    struct Mark {
        int degree = 0;
        QString readout;
        std::optional<std::size_t> entry;
    };
    void showMark(std::optional<Mark> mark);
    // The record has changed: the plot is drawn anew.
    void recordChanged();
    const std::optional<Mark> &mark() const { return mark_; }
    // The colour of the cursor's line.
    static QColor markColour();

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
    QRectF captionRoom() const;
    QFont legendFont() const;
    struct Layout {
        QRectF picture;
        QRectF legend;
        QList<QRectF> legendPlaces;
        QRectF caption;
    };
    Layout layout() const;
    QList<qreal> legendWidths() const;
    void paintLegend(QPainter &painter, const QList<QRectF> &places) const;
    void paintMark(QPainter &painter, const QRectF &picture) const;

    const plotting::PlotSurface &surface_;
    const PlotRecord &record_;
    std::optional<Mark> mark_;
    // The plot as last drawn, at the screen's pixels, with what it was drawn
    // for: the explorer's steps then only paint the cursor over it.
    QImage drawn_;
    std::optional<std::size_t> drawnStrong_;
    bool drawnValid_ = false;
};
