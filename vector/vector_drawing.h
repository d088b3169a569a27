// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot_record.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <QVector>

#include <optional>
#include <vector>

class QPainter;

// The plot drawn a second way: from the record, as lines and text on any
// paint device at any size, for the wall, the printed page and exported
// files. It has the same geometry as the exact picture (the bands, the
// origin, 600 columns a degree apart, the labels' places and texts, the
// colours, the order of the commands and what each covers), with strokes
// and type chosen for the size. The exact 613 x 509 picture stays what the
// window shows, copies and saves.
namespace vector_drawing {

struct Style {
    // Strokes at least this wide, in the device's pixels.
    qreal thinnestLine = 0;
    // Axis digits at least this tall (their ink), in the device's pixels.
    qreal digitHeight = 0;
    bool antialiased = true;
    // Each repetition of a kind of curve in its own dash pattern.
    bool repeatsApart = false;
    // The record's entry drawn stronger (the explorer's curve).
    std::optional<std::size_t> strongEntry;
};

// The plot's size in its own pixels, and the box of that aspect that fits
// in `room`, centred.
QSizeF plotSize();
QRectF fitted(const QRectF &room);

// Draws what `record` holds into `box` (of the plot's aspect).
void draw(QPainter &painter, const QRectF &box, const PlotRecord &record, const Style &style = {});

// For each entry of the record: how many curves of its kind came before it
// (0 for the first, and for every command that is no curve).
std::vector<int> repetitions(const PlotRecord &record);
// The dash pattern of a repetition (empty: solid), in pen widths.
QVector<qreal> dashes(int repetition);
// The legend's lines, one per curve, newest last: "F2 (frekvencia 10, fáza 0°)".
QStringList legend(const PlotRecord &record);
// The colour a kind of curve is drawn in.
QColor inkOf(plotting::Command::Kind kind);
// The legend in `room`, one curve a line (the newest `most`, with a note of
// how many older ones there are), each with its line as drawn; how tall it
// came out.
qreal drawLegend(QPainter &painter, const QRectF &room, const PlotRecord &record, const QFont &font,
                 qreal lineWidth, int most = 12);

// Whether the record holds every command the picture shows: a long drawing
// keeps only its newest entries, and then only the exact picture is whole.
bool whole(const PlotRecord &record);

} // namespace vector_drawing
