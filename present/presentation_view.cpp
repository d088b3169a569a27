// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation_view.h"

#include "vector_drawing.h"

#include <QGuiApplication>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QTextLayout>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

// Type the back of a classroom can read, never under 20 pixels.
constexpr int SmallestCaption = 20;
constexpr int SmallestLegend = 16;
// The legend lists the newest curves, no more than these.
constexpr int LegendEntries = 6;
constexpr int Margin = 16;

} // namespace

PresentationView::PresentationView(const plotting::PlotSurface &surface, const PlotRecord &record)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), surface_(surface), record_(record)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setObjectName(QStringLiteral("Presentation"));
    setWindowTitle(QStringLiteral("Vlnoplet kmitov – prezentácia"));
    setAccessibleName(QStringLiteral("Graf kmitov na celej obrazovke"));
    // It shows; the window keeps the keyboard, so every key of the window
    // still works while the class looks at the plot.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    setFocusPolicy(Qt::NoFocus);
}

QScreen *PresentationView::screenBeside(const QWidget *window)
{
    QScreen *own = window->screen();
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen != own)
            return screen;
    }
    return own;
}

void PresentationView::present(QScreen *screen)
{
    // Its own geometry as well as full screen: without a window manager
    // full screen alone does nothing.
    setScreen(screen);
    setGeometry(screen->geometry());
    // Full screen without showFullScreen(), which would also activate it.
    setWindowState(windowState() | Qt::WindowFullScreen);
    show();
    raise();
    // A projector unplugged: Qt moves the window to a remaining screen,
    // which it then fills.
    connect(windowHandle(), &QWindow::screenChanged, this, [this](QScreen *now) {
        if (now)
            setGeometry(now->geometry());
    });
}

QSize PresentationView::deviceSize() const
{
    const qreal ratio = devicePixelRatioF();
    return {int(std::floor(width() * ratio + 1e-6)), int(std::floor(height() * ratio + 1e-6))};
}

QColor PresentationView::markColour()
{
    // Orange: none of the curves' colours, and seen from afar on white.
    return QColor(0xff, 0x80, 0x00);
}

void PresentationView::recordChanged()
{
    drawnValid_ = false;
    update();
}

void PresentationView::showMark(std::optional<Mark> mark)
{
    mark_ = std::move(mark);
    update();
}

QFont PresentationView::captionFont() const
{
    QFont font = this->font();
    font.setPixelSize(std::max(SmallestCaption, int(std::ceil(height() / 36.0))));
    return font;
}

QFont PresentationView::legendFont() const
{
    // The legend is smaller than the caption, yet read from the back too.
    QFont font = captionFont();
    font.setPixelSize(std::max(SmallestLegend, int(std::ceil(height() / 48.0))));
    return font;
}

namespace {

// The legend's entries placed in rows no wider than `width` (one a row
// when `column`), from `origin`.
QList<QRectF> legendPlaces(const QList<qreal> &widths, qreal lineSpacing, qreal gap, qreal width, bool column,
                           QPointF origin)
{
    QList<QRectF> places;
    QPointF at = origin;
    for (const qreal entry : widths) {
        if (!places.isEmpty() && (column || at.x() + entry > origin.x() + width)) {
            at = QPointF(origin.x(), at.y() + lineSpacing);
        }
        places << QRectF(at, QSizeF(entry, lineSpacing));
        at.rx() += entry + gap;
    }
    return places;
}

QRectF boundsOf(const QList<QRectF> &places)
{
    QRectF bounds;
    for (const QRectF &place : places)
        bounds = bounds.isNull() ? place : bounds.united(place);
    return bounds;
}

} // namespace

QList<qreal> PresentationView::legendWidths() const
{
    const QFontMetricsF metrics(legendFont());
    QList<qreal> widths;
    for (const vector_drawing::LegendEntry &entry : vector_drawing::legendEntries(record_, LegendEntries))
        widths << vector_drawing::legendEntryWidth(metrics, entry);
    return widths;
}

PresentationView::Layout PresentationView::layout() const
{
    const QRectF screen(0, 0, width(), height());
    const qreal captionLine = QFontMetricsF(captionFont()).lineSpacing();
    const QRectF above(Margin, Margin, screen.width() - 2 * Margin, screen.height() - 2 * Margin - captionLine);
    const QList<qreal> widths = legendWidths();
    const QFontMetricsF legend(legendFont());
    const qreal gap = legend.height() * 1.5;

    // The legend beside the plot, one entry a line, where the screen is
    // wider than the plot; else in rows in the margin below it; whichever
    // leaves the plot larger.
    Layout beside;
    const QRectF column = boundsOf(legendPlaces(widths, legend.lineSpacing(), gap, 0, true, {}));
    beside.picture = vector_drawing::fitted(above.adjusted(0, 0, -(column.width() + (widths.isEmpty() ? 0 : Margin)), 0));
    beside.legendPlaces = legendPlaces(widths, legend.lineSpacing(), gap, 0, true,
                                       QPointF(beside.picture.right() + Margin, beside.picture.top()));
    Layout below;
    const QRectF rows = boundsOf(legendPlaces(widths, legend.lineSpacing(), gap, above.width(), false, {}));
    below.picture = vector_drawing::fitted(above.adjusted(0, 0, 0, -(rows.height() + (widths.isEmpty() ? 0 : Margin / 2.0))));
    below.legendPlaces = legendPlaces(widths, legend.lineSpacing(), gap, above.width(), false,
                                      QPointF(above.left(), below.picture.bottom() + Margin / 2.0));
    Layout chosen = beside.picture.width() >= below.picture.width() ? beside : below;
    chosen.legend = boundsOf(chosen.legendPlaces);
    // The plot and its legend centred together.
    const QRectF together = chosen.legend.isNull() ? chosen.picture : chosen.picture.united(chosen.legend);
    const QPointF shift((screen.width() - together.width()) / 2 - together.left(), 0);
    chosen.picture.translate(shift);
    chosen.legend.translate(shift);
    for (QRectF &place : chosen.legendPlaces)
        place.translate(shift);
    const qreal bottom = std::max(chosen.picture.bottom(), chosen.legend.isNull() ? 0.0 : chosen.legend.bottom());
    chosen.caption = QRectF(Margin, bottom + Margin / 2.0, screen.width() - 2 * Margin,
                            screen.height() - bottom - Margin);
    return chosen;
}

QRectF PresentationView::pictureRect() const
{
    return layout().picture;
}

QRectF PresentationView::legendRect() const
{
    return layout().legend;
}

QRectF PresentationView::captionRoom() const
{
    return layout().caption;
}

QStringList PresentationView::captionLines() const
{
    const QString sentence = QString::fromStdString(record_.sentence());
    const QFont font = captionFont();
    const QFontMetricsF metrics(font);
    const QRectF room = captionRoom();
    const int fitting = std::max(1, int(std::floor(room.height() / metrics.lineSpacing())));
    if (room.width() <= 0)
        return {};

    QTextLayout layout(sentence, font);
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room.width());
        if (lines.size() == fitting - 1) {
            // The last line that fits takes the rest, cut with "…".
            lines << metrics.elidedText(sentence.mid(line.textStart()).simplified(), Qt::ElideRight, room.width());
            break;
        }
        lines << sentence.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

void PresentationView::paintLegend(QPainter &painter, const QList<QRectF> &places) const
{
    const std::vector<vector_drawing::LegendEntry> entries = vector_drawing::legendEntries(record_, LegendEntries);
    if (entries.empty() || places.size() != qsizetype(entries.size()))
        return;
    const QFont font = legendFont();
    painter.setFont(font);
    const qreal line = std::max<qreal>(3.0 / devicePixelRatioF(), QFontMetricsF(font).height() / 6);
    for (std::size_t i = 0; i < entries.size(); ++i)
        vector_drawing::drawLegendEntry(painter, places[qsizetype(i)], entries[i], line);
}

void PresentationView::paintMark(QPainter &painter, const QRectF &picture) const
{
    if (!mark_)
        return;
    const qreal scale = picture.width() / plotting::SurfaceWidth;
    const qreal x = picture.left() + (plotting::OriginX + mark_->degree + 0.5) * scale;
    painter.setPen(QPen(markColour(), std::max<qreal>(3.0 / devicePixelRatioF(), scale * 1.5)));
    painter.drawLine(QPointF(x, picture.top()), QPointF(x, picture.bottom()));
    if (mark_->readout.isEmpty())
        return;
    // The value box, large, beside the line and inside the plot.
    QFont font = captionFont();
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const QSizeF size(metrics.horizontalAdvance(mark_->readout) + metrics.height(), metrics.height() * 1.4);
    qreal left = x + metrics.height() / 2;
    if (left + size.width() > picture.right())
        left = x - metrics.height() / 2 - size.width();
    const QRectF box(QPointF(std::max(picture.left(), left), picture.top() + metrics.height() / 2), size);
    painter.setPen(QPen(markColour(), 2));
    painter.setBrush(QColor(255, 255, 255, 235));
    painter.drawRect(box);
    painter.setPen(Qt::black);
    painter.drawText(box, Qt::AlignCenter, mark_->readout);
}

void PresentationView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const Layout places = layout();
    // Drawn at the screen's own pixels: lines of 3 device pixels at least,
    // digits a fiftieth of the screen's height at least.
    const qreal ratio = devicePixelRatioF();
    const std::optional<std::size_t> strong = mark_ ? mark_->entry : std::nullopt;
    const QSize device = (places.picture.size() * ratio).toSize();
    if (!drawnValid_ || drawn_.size() != device || drawnStrong_ != strong) {
        drawn_ = QImage(device, QImage::Format_RGB32);
        drawn_.fill(Qt::white);
        drawn_.setDevicePixelRatio(ratio);
        QPainter plot(&drawn_);
        const QRectF box(QPointF(0, 0), places.picture.size());
        if (vector_drawing::whole(record_)) {
            vector_drawing::Style style;
            style.thinnestLine = 3.0 / ratio;
            // A little more than a fiftieth: the digits' soft edges are not
            // ink from afar.
            style.digitHeight = height() / 50.0 * 1.12;
            style.repeatsApart = true;
            style.strongEntry = strong;
            vector_drawing::draw(plot, box, record_, style);
        } else {
            // A drawing longer than the record keeps: the exact picture.
            plot.setRenderHint(QPainter::SmoothPixmapTransform);
            plot.drawImage(box, surface_.image());
        }
        drawnValid_ = true;
        drawnStrong_ = strong;
    }
    // On whole device pixels, so the drawing is shown as it was made.
    const QPointF at(std::round(places.picture.left() * ratio) / ratio, std::round(places.picture.top() * ratio) / ratio);
    painter.drawImage(at, drawn_);
    paintMark(painter, places.picture);
    paintLegend(painter, places.legendPlaces);

    const QStringList lines = captionLines();
    painter.setFont(captionFont());
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(captionFont());
    QRectF line = places.caption;
    line.setHeight(metrics.lineSpacing());
    for (const QString &text : lines) {
        painter.drawText(line, Qt::AlignHCenter | Qt::AlignTop, text);
        line.translate(0, metrics.lineSpacing());
    }
}

void PresentationView::contextMenuEvent(QContextMenuEvent *event)
{
    // With the mouse alone it can be ended too.
    QMenu menu(this);
    menu.addAction(QStringLiteral("Ukončiť prezentáciu\tEsc"), this, &PresentationView::closeRequested);
    menu.exec(event->globalPos());
}

void PresentationView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_F11) {
        emit closeRequested();
        return;
    }
    emit keyHanded(event);
}
