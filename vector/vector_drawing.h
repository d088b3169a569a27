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

class QFontMetricsF;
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

// One line of a legend: a curve with its line as drawn and its words, or
// the note of how many older curves are not listed.
struct LegendEntry {
    QString text;
    std::optional<plotting::Command> curve;
    int repetition = 0;
};
// The newest `most` curves, newest last, after a note of the older ones
// when there are more.
std::vector<LegendEntry> legendEntries(const PlotRecord &record, int most);
// How wide an entry is, and one drawn into `place` (one line high), in the
// painter's font, its line `lineWidth` thick.
qreal legendEntryWidth(const QFontMetricsF &metrics, const LegendEntry &entry);
void drawLegendEntry(QPainter &painter, const QRectF &place, const LegendEntry &entry, qreal lineWidth);
// The legend in `room`, one entry a line; how tall it came out.
qreal drawLegend(QPainter &painter, const QRectF &room, const PlotRecord &record, const QFont &font,
                 qreal lineWidth, int most = 12);

// Whether the record holds every command the picture shows: a long drawing
// keeps only its newest entries, and then only the exact picture is whole.
bool whole(const PlotRecord &record);

} // namespace vector_drawing
