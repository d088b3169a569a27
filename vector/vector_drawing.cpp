// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vector_drawing.h"

#include "colors.h"
#include "design_font.h"
#include "oscillation.h"
#include "plot_geometry.h"
#include "raster.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

#include <algorithm>
#include <array>
#include <cmath>

namespace vector_drawing {

namespace {

using plotting::Command;

// Asks for the application's palette at each call, so the application object must exist before
// anything is drawn.
QColor colour(plotting::TColor color)
{
    return QColor::fromRgb(plotting::resolveColor(color, QGuiApplication::palette()));
}

// Everything that is neither F1 nor F2 comes out red, the sum included; in this drawing it is
// asked about curves only.
plotting::TColor colourOf(Command::Kind kind)
{
    switch (kind) {
    case Command::Kind::F1:
        return plotting::clGreen;
    case Command::Kind::F2:
        return plotting::clBlue;
    default:
        break;
    }
    return plotting::clRed;
}

// The plot's own pixels mapped onto the box: a pixel k spans [k, k + 1].
struct Mapping {
    // One scale serves both directions, so the box must have the plot's aspect. With a scale of 2,
    // plot point (10, 5) lies 20 to the right of and 10 below the box's corner.
    QRectF box;
    qreal scale;

    QPointF at(qreal x, qreal y) const { return {box.left() + x * scale, box.top() + y * scale}; }
};

qreal widthOf(qreal plotPixels, const Mapping &map, const Style &style)
{
    // Lines grow with the plot but not below the style's minimum: one plot pixel at scale 0.5 with
    // a minimum of 1 stays 1 wide.
    return std::max(plotPixels * map.scale, style.thinnestLine);
}

// Draws a first curve of its kind as filled rectangles that match the exact picture's pixels. A
// repetition, where the style asks for it, becomes a stroked path, since only a pen can dash.
void drawCurve(QPainter &painter, const Command &curve, int repetition, bool strong, const Mapping &map,
               const Style &style)
{
    // Through the exact picture's rows, as its pen goes: moved to the
    // curve's axis, along the first column to the first sample, then one
    // column right at a time.
    const int axis = plotting::axisOf(curve.kind);
    std::array<QPoint, plotting::SampleCount> samples;
    for (int degree = 0; degree <= plotting::LastDegree; ++degree)
        samples[std::size_t(degree)] = QPoint(plotting::OriginX + degree, plotting::rowAt(curve, degree));
    // The strong curve is doubled after the minimum is applied, so it stands out from its
    // neighbours also where the plot is small.
    qreal width = widthOf(plotting::CurvePenWidth, map, style);
    if (strong)
        width *= 2;
    const QColor ink = colour(colourOf(curve.kind));
    if (style.repeatsApart && repetition > 0) {
        // A repetition of its kind: the same line, dashed.
        QPainterPath line(map.at(plotting::OriginX, axis));
        for (const QPoint &sample : samples)
            line.lineTo(map.at(sample.x(), sample.y()));
        QPen pen(ink, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
        // Qt measures dashes in pen widths, so the pattern grows with the line. The flat cap keeps
        // the gaps open; a square one would lengthen every dash by a pen width.
        pen.setDashPattern(dashes(repetition));
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(line);
        return;
    }
    // The cells the exact 2-pixel pen inks, as rectangles of the size; a
    // wider pen grows about them.
    const qreal grow = width / map.scale / 2 - 1;
    QList<QRectF> cells;
    // Takes the first and last pixel inked, both included, hence the 1 added on the far side:
    // columns 4 to 5 span 4 to 6. A pen four plot pixels wide makes `grow` 1, and the cell then
    // spans 3 to 7.
    const auto inked = [&](qreal left, qreal right, qreal top, qreal bottom) {
        cells << QRectF(map.at(left - grow, top - grow), map.at(right + 1 + grow, bottom + 1 + grow));
    };
    // Along the first column the pen covers it and the one before.
    const QPoint first = samples.front();
    // The upright stroke from the axis to the first sample, whichever is higher. With the axis on
    // row 100 and the sample on row 80, rows 79 to 100 are inked.
    inked(first.x() - 1, first.x(), std::min(axis, first.y()) - 1, std::max(axis, first.y()));
    // The first sample is passed as the starting point, so the rest begin at the second. Each run
    // covers a single column, given by its top and bottom rows.
    plotting::raster::twoPixelRunsRight(first, std::span(samples).subspan(1),
                                        [&inked](std::int64_t column, std::int64_t top, std::int64_t bottom) {
                                            inked(qreal(column), qreal(column), qreal(top), qreal(bottom));
                                        });
    // An outline would widen every rectangle by the pen, so they are only filled.
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawRects(cells);
}

// The label texts and where their cells are, in the plot's pixels, as the
// exact picture places them.
struct Label {
    QString text;
    QRectF cell;
};

std::vector<Label> labels()
{
    // Measured with the smoothed font whatever the style, so the cells have the same size in every
    // drawing.
    const QFontMetricsF metrics(plotting::designFont(plotting::Smoothing::Antialiased));
    std::vector<Label> all;
    // Each tick gives two labels in a row, F1's axis and then F2's. drawAxes finds the tick from
    // the index by halving it, so this order must stay.
    for (int n = 0; n <= plotting::LastTick; n += plotting::TickSpacing) {
        const QString text = QString::number(n);
        for (const int axis : {plotting::F1Axis, plotting::F2Axis}) {
            const qreal advance = std::round(metrics.horizontalAdvance(text));
            all.push_back({text, QRectF(plotting::OriginX + n - plotting::LabelLeftOfTick,
                                        axis + plotting::LabelBelowAxis, advance, plotting::LabelCellHeight)});
        }
    }
    return all;
}

// Lines and ticks come first and the labels after them, as each label's cell blanks out what lies
// beneath.
void drawAxes(QPainter &painter, const QColor &ink, const Mapping &map, const Style &style)
{
    qreal line = widthOf(plotting::AxisPenWidth, map, style);
    // On a screen the lines are whole device pixels wide, on whole pixels,
    // so that none is a blur of two.
    const bool onPixels = style.thinnestLine > 0;
    if (onPixels)
        line = std::round(line);
    painter.setPen(QPen(Qt::black, line, Qt::SolidLine, Qt::FlatCap));
    const auto snap = [onPixels, line](QPointF point, bool vertical) {
        if (!onPixels)
            return point;
        const qreal odd = std::fmod(line, 2) == 1 ? 0.5 : 0;
        if (vertical)
            point.setX(std::floor(point.x()) + odd);
        else
            point.setY(std::floor(point.y()) + odd);
        return point;
    };
    const auto drawLine = [&painter, &snap](QPointF from, QPointF to) {
        // Every line here is upright or level, and an upright one has both ends mapped from the
        // same x, so the exact comparison holds.
        const bool vertical = from.x() == to.x();
        painter.drawLine(snap(from, vertical), snap(to, vertical));
    };
    // One-pixel lines ink the pixel they pass: their centre is half a pixel in.
    const qreal half = 0.5;
    const qreal width = plotting::SurfaceWidth;
    const qreal height = plotting::SurfaceHeight;
    // Drawn up from its lower end, without the end point: rows 6 ... 504.
    drawLine(map.at(plotting::OriginX + half, height - plotting::VerticalAxisMargin + 1),
                     map.at(plotting::OriginX + half, plotting::VerticalAxisMargin + 1));
    for (const int axis : {plotting::F1Axis, plotting::F2Axis, plotting::ResultAxis})
        drawLine(map.at(plotting::OriginX, axis + half), map.at(width, axis + half));
    for (int n = 0; n <= plotting::LastTick; n += plotting::TickSpacing) {
        for (const int axis : {plotting::F1Axis, plotting::F2Axis})
            drawLine(map.at(plotting::OriginX + n + half, axis - plotting::TickReach),
                             map.at(plotting::OriginX + n + half, axis + plotting::TickReach));
    }

    // The cells whiten what is under them, the digits go on top. Type that
    // must be larger than the plot's scale gives is centred on its cell;
    // where such labels would touch, every other one is left out.
    QFont face = plotting::designFont(style.antialiased ? plotting::Smoothing::Antialiased : plotting::Smoothing::Aliased);
    const qreal designSize = face.pixelSize();
    // The digits' own height, without the empty room a font keeps above and below, is what the
    // style's minimum is held against.
    const qreal designDigit = QFontMetricsF(face).tightBoundingRect(QStringLiteral("0123456789")).height();
    qreal size = designSize * map.scale;
    // Chosen so that the digits reach the minimum. If a 10-pixel font had digits 7 high, a minimum
    // of 7 would call for size 10 even at scale 0.5, where plain scaling gives 5.
    if (designDigit * map.scale < style.digitHeight)
        size = designSize * style.digitHeight / designDigit;
    // The margin of one percent keeps a difference from rounding alone from switching to enlarged
    // labels.
    const bool enlarged = size > designSize * map.scale * 1.01;
    if (enlarged) {
        // Rounded up so the digits do not fall short of the minimum, and kept at 1 or more because
        // Qt takes only pixel sizes above zero.
        face.setPixelSize(std::max(1, int(std::ceil(size))));
        face.setHintingPreference(QFont::PreferNoHinting);
    }
    const QFontMetricsF metrics(face);

    const std::vector<Label> all = labels();
    int step = 1;
    if (enlarged) {
        // Neighbours on one axis are two entries apart.
        const qreal spacing = plotting::TickSpacing * map.scale;
        // Stands for the widest label. Once it needs more than the distance between ticks, with 15
        // percent of air, every second tick goes without a label.
        const qreal widest = metrics.horizontalAdvance(QStringLiteral("570"));
        if (widest * 1.15 > spacing)
            step = 2;
    }
    painter.setFont(face);
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Entries 0 and 1 belong to tick 0, entries 2 and 3 to tick 1. With a step of 2, tick 1 is
        // left out on both axes together.
        const std::size_t tick = i / 2;
        if (tick % std::size_t(step) != 0)
            continue;
        const Label &label = all[i];
        QRectF cell(map.at(label.cell.left(), label.cell.top()), label.cell.size() * map.scale);
        if (enlarged) {
            const QSizeF text(metrics.horizontalAdvance(label.text), metrics.height());
            // Widened about the middle of the old cell but kept at its top, so larger digits grow
            // downwards and stay clear of the axis.
            cell = QRectF(QPointF(cell.center().x() - text.width() / 2, cell.top()), text);
        }
        painter.fillRect(cell, colour(plotting::BrushColor));
        painter.setPen(ink);
        if (enlarged) {
            painter.drawText(cell, Qt::AlignCenter, label.text);
        } else {
            // The design-size text, scaled as a whole: the same shapes at
            // every size.
            painter.save();
            // Text is placed by its baseline, so the origin moves there first and the scaling then
            // happens about that point. The restore below keeps both from adding up from label to
            // label.
            painter.translate(map.at(label.cell.left(), label.cell.top() + plotting::LabelBaseline));
            painter.scale(map.scale, map.scale);
            painter.drawText(QPointF(0, 0), label.text);
            painter.restore();
        }
    }
}

} // namespace

QSizeF plotSize()
{
    return plotting::SurfaceSize;
}

// The largest box of the plot's aspect that fits, centred. A room of 1920 x 900 gives a scale of
// 900 / 509, about 1.768, so the box is about 1084 wide and begins about 418 from the left.
QRectF fitted(const QRectF &room)
{
    const qreal scale = std::min(room.width() / plotting::SurfaceWidth, room.height() / plotting::SurfaceHeight);
    const QSizeF size(plotting::SurfaceWidth * scale, plotting::SurfaceHeight * scale);
    return {room.center().x() - size.width() / 2, room.center().y() - size.height() / 2, size.width(),
            size.height()};
}

// Gives one number for each entry of the record, in the same order, so callers can use the entry's
// index. F1, F2, axes, F1 give 0, 0, 0, 1: axes take a 0 and are not counted.
std::vector<int> repetitions(const PlotRecord &record)
{
    std::array<int, 3> seen{};
    std::vector<int> result;
    for (const PlotRecord::Entry &entry : record.entries()) {
        const Command::Kind kind = entry.command.kind;
        int repetition = 0;
        if (entry.command.isCurve()) {
            const std::size_t slot = kind == Command::Kind::F1 ? 0 : kind == Command::Kind::F2 ? 1 : 2;
            // The old count is the result and the slot moves on, so the first curve of a kind gets
            // 0.
            repetition = seen[slot]++;
        }
        result.push_back(repetition);
    }
    return result;
}

// Lengths of dash and gap in turn, in pen widths. The patterns repeat after four: repetition 5
// looks like 1, and 4 gets the empty pattern of a first curve.
QVector<qreal> dashes(int repetition)
{
    switch (repetition % 4) {
    case 1:
        return {4, 2};
    case 2:
        return {1, 1.5};
    case 3:
        return {4, 1.5, 1, 1.5};
    default:
        break;
    }
    return {};
}

QStringList legend(const PlotRecord &record)
{
    QStringList lines;
    for (const LegendEntry &entry : legendEntries(record, int(PlotRecord::Kept)))
        lines << entry.text;
    return lines;
}

QColor inkOf(Command::Kind kind)
{
    return colour(colourOf(kind));
}

std::vector<LegendEntry> legendEntries(const PlotRecord &record, int most)
{
    // Counted over the whole record before older curves are dropped, so a curve keeps in the
    // legend the dashes it has in the drawing.
    const std::vector<int> repeated = repetitions(record);
    std::vector<LegendEntry> curves;
    for (std::size_t i = 0; i < record.entries().size(); ++i) {
        const Command &command = record.entries()[i].command;
        if (command.isCurve())
            curves.push_back({QString::fromStdString(PlotRecord::words(command)), command, repeated[i]});
    }
    // At least one curve is shown, even when `most` is zero or negative, unless the record has
    // none.
    const std::size_t shown = std::min(curves.size(), std::size_t(std::max(1, most)));
    std::vector<LegendEntry> entries;
    // The older curves are summed up in one line ahead of the newest: five curves with `most` at 3
    // give a line for two and then three curves, four entries in all. That line has no curve, so
    // no sample is drawn for it.
    if (shown < curves.size()) {
        entries.push_back({QString::fromStdString("+ " + PlotRecord::counted(curves.size() - shown, "staršia krivka",
                                                                          "staršie krivky", "starších kriviek")),
                           std::nullopt, 0});
    }
    entries.insert(entries.end(), curves.end() - std::ptrdiff_t(shown), curves.end());
    return entries;
}

// Must agree with drawLegendEntry, which moves the text by the same three heights when there is a
// curve; otherwise the text would not fit the width reserved for it.
qreal legendEntryWidth(const QFontMetricsF &metrics, const LegendEntry &entry)
{
    // A curve's line takes two and a half heights, and half of one after it.
    return (entry.curve ? metrics.height() * 3 : 0) + metrics.horizontalAdvance(entry.text);
}

void drawLegendEntry(QPainter &painter, const QRectF &place, const LegendEntry &entry, qreal lineWidth)
{
    // Measured on the device drawn on: a page has many more dots an inch.
    const QFontMetricsF metrics(painter.font(), painter.device());
    qreal textLeft = place.left();
    if (entry.curve) {
        QPen pen(inkOf(entry.curve->kind), lineWidth, Qt::SolidLine, Qt::FlatCap);
        // The same patterns as in the drawing, so a dashed curve can be told by its entry.
        if (entry.repetition > 0)
            pen.setDashPattern(dashes(entry.repetition));
        painter.setPen(pen);
        const qreal middle = place.center().y();
        painter.drawLine(QPointF(place.left(), middle), QPointF(place.left() + metrics.height() * 2.5, middle));
        textLeft += metrics.height() * 3;
    }
    // The pen still has the curve's colour, so it is set back to black for the text.
    painter.setPen(Qt::black);
    painter.drawText(QRectF(textLeft, place.top(), place.right() - textLeft, place.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, entry.text);
}

// Stacks the entries from the top of the room and returns the height used, so that the caller can
// go on below. Of the room only the corner and the width are read, not its height.
qreal drawLegend(QPainter &painter, const QRectF &room, const PlotRecord &record, const QFont &font,
                 qreal lineWidth, int most)
{
    const std::vector<LegendEntry> entries = legendEntries(record, most);
    // Leaves before the painter's state is saved, so the save below is always matched by its
    // restore.
    if (entries.empty())
        return 0;
    painter.save();
    painter.setFont(font);
    const qreal line = QFontMetricsF(font, painter.device()).lineSpacing();
    QRectF place(room.topLeft(), QSizeF(room.width(), line));
    for (const LegendEntry &entry : entries) {
        drawLegendEntry(painter, place, entry, lineWidth);
        place.translate(0, line);
    }
    painter.restore();
    // `place` has moved down one line per entry, so its top is now the lower edge of the legend.
    return place.top() - room.top();
}

// False once the record has left something out; a drawing made from it then lacks those steps.
bool whole(const PlotRecord &record)
{
    return record.leftOut() == 0;
}

// Replays the record in order, later entries over earlier ones, and leaves the painter's state as
// it found it.
void draw(QPainter &painter, const QRectF &box, const PlotRecord &record, const Style &style)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, style.antialiased);
    painter.setRenderHint(QPainter::TextAntialiasing, style.antialiased);
    // The scale comes from the width alone, so the box should have the plot's aspect, as one from
    // fitted() has.
    const Mapping map{box, box.width() / plotting::SurfaceWidth};
    painter.fillRect(box, colour(plotting::clWhite));
    // Keeps thickened lines and enlarged labels from spilling over the edge of the box.
    painter.setClipRect(box);
    const std::vector<int> repeated = repetitions(record);
    // Axes are labelled in the font colour in force when they were drawn. It starts as that of a
    // fresh drawing state and follows the record from entry to entry.
    plotting::TColor fontColor = plotting::DrawingState{}.fontColor;
    const auto &entries = record.entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Command &command = entries[i].command;
        if (command.isCurve())
            drawCurve(painter, command, repeated[i], style.strongEntry == i, map, style);
        else if (command.kind == Command::Kind::Axes)
            drawAxes(painter, colour(fontColor), map, style);
        // Taken over only after the entry is drawn, so the change affects the entries that follow.
        // Entries that draw nothing pass their colour on too.
        fontColor = entries[i].after.fontColor;
    }
    painter.restore();
}

} // namespace vector_drawing
