// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot_view.h"

#include "plot_explorer.h"
#include "plot_geometry.h"
#include "oscillation.h"
#include "screen_picture.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QHash>
#include <QMenu>
#include <QPainter>
#include <QPaintEvent>
#include <QTimer>

#include <algorithm>

using plotting::Command;

namespace {

// The readout: black on pale yellow, like a hint, a little off the line.
const QColor ReadoutBackground(255, 255, 225);
const QColor CursorColor(96, 96, 96);
constexpr int ReadoutPadding = 3;
constexpr int ReadoutGap = 6;
constexpr int EnterSpeechDelayMs = 150;

} // namespace

PlotView::PlotView(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A click or F6 gives the plot the focus; Tab never stops at it.
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
}

plotting::PlotSurface &PlotView::canvas()
{
    if (!surface_)
        surface_.emplace(palette(), size());
    return *surface_;
}

const plotting::PlotSurface *PlotView::surface() const
{
    return surface_ ? &*surface_ : nullptr;
}

void PlotView::setExplorer(PlotExplorer *explorer)
{
    explorer_ = explorer;
}

void PlotView::showMenu(QPoint globalPos, Opening opening)
{
    if (!menu_)
        menu_ = new QMenu(this);
    if (menuFrom_ != actions()) {
        // Made again only when the entries change: entries that name a
        // submenu (SubmenuProperty) go into it, at the place of the first.
        menuFrom_ = actions();
        menu_->clear();
        QHash<QString, QMenu *> submenus;
        for (QAction *action : std::as_const(menuFrom_)) {
            const QString submenu = action->property(SubmenuProperty).toString();
            if (submenu.isEmpty()) {
                menu_->addAction(action);
                continue;
            }
            QMenu *&into = submenus[submenu];
            if (!into)
                into = menu_->addMenu(submenu);
            into->addAction(action);
        }
    }
    // From the keyboard the first entry is selected, so a screen reader
    // speaks it at once.
    if (opening == Opening::Keyboard) {
        QTimer::singleShot(0, menu_, [menu = menu_] {
            for (QAction *action : menu->actions()) {
                if (action->isEnabled() && !action->isSeparator()) {
                    menu->setActiveAction(action);
                    break;
                }
            }
        });
    }
    menu_->exec(globalPos);
}

void PlotView::say(const PlotExplorer::Reading &reading)
{
    readout_ = QString::fromStdString(reading.shown);
    update();
    emit explorerChanged();
    heard();
    emit spoken(QString::fromStdString(reading.spoken));
}

void PlotView::heard()
{
    ++heard_;
}

void PlotView::showReading(const QString &text)
{
    readout_ = text;
    update();
    emit explorerChanged();
}

void PlotView::keyPressEvent(QKeyEvent *event)
{
    if (!explorer_) {
        QWidget::keyPressEvent(event);
        return;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool shift = modifiers == Qt::ShiftModifier;
    if (modifiers != Qt::NoModifier && !shift) {
        QWidget::keyPressEvent(event);
        return;
    }
    using Move = PlotExplorer::Move;
    switch (event->key()) {
    case Qt::Key_Left:
        step(explorer_->move(shift ? Move::PreviousFeature : Move::Left));
        break;
    case Qt::Key_Right:
        step(explorer_->move(shift ? Move::NextFeature : Move::Right));
        break;
    case Qt::Key_PageUp:
        step(explorer_->move(Move::PageUp));
        break;
    case Qt::Key_PageDown:
        step(explorer_->move(Move::PageDown));
        break;
    case Qt::Key_Home:
        step(explorer_->move(Move::Home));
        break;
    case Qt::Key_End:
        step(explorer_->move(Move::End));
        break;
    case Qt::Key_Space:
        emit stopRequested();
        break;
    case Qt::Key_Up:
        say(explorer_->selectOlder());
        break;
    case Qt::Key_Down:
        say(explorer_->selectNewer());
        break;
    case Qt::Key_Escape:
        emit leaveRequested();
        break;
    case Qt::Key_K:
    case Qt::Key_Z:
    case Qt::Key_P:
    case Qt::Key_E:
        // Their entries take these keys while a sound can play.
        emit soundKeyRefused();
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void PlotView::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    if (!explorer_)
        return;
    // Back from the plot's menu or from another window (the presentation)
    // the plot is not told again: the selection stays and only the value at
    // the cursor is said.
    const bool back = event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason;
    const PlotExplorer::Reading reading = back ? explorer_->comeBack() : explorer_->enter();
    readout_ = QString::fromStdString(reading.shown);
    update();
    emit explorerChanged();
    // Said a moment after the plot itself is announced as focused, so the
    // screen reader speaks these words after, not in place of, its own;
    // not at all when an entry of the menu has spoken in the meantime.
    const int heardBefore = heard_;
    QTimer::singleShot(EnterSpeechDelayMs, this, [this, heardBefore, spoken = QString::fromStdString(reading.spoken)] {
        if (hasFocus() && heard_ == heardBefore)
            emit this->spoken(spoken);
    });
}

void PlotView::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
    emit focusLeft();
    emit explorerChanged();
}

void PlotView::step(const PlotExplorer::Reading &reading)
{
    say(reading);
    emit cursorStepped();
}

int PlotView::degreeAt(int x) const
{
    // Widget pixels are surface pixels: the plot is laid out at its size.
    return std::clamp(x - plotting::OriginX, PlotExplorer::FirstDegree, PlotExplorer::LastDegree);
}

void PlotView::mouseMoveEvent(QMouseEvent *event)
{
    hovered_ = degreeAt(event->position().toPoint().x());
    update();
    QWidget::mouseMoveEvent(event);
}

void PlotView::leaveEvent(QEvent *event)
{
    hovered_.reset();
    update();
    QWidget::leaveEvent(event);
}

void PlotView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!surface_) {
        painter.fillRect(rect(), Qt::white);
        return;
    }
    // The whole picture each time, in device pixels: copying part of it
    // could put the block edges of the part off those of the whole.
    const qreal ratio = devicePixelRatioF();
    if (const std::optional<QRgb> plain = surface_->plainColor()) {
        // Nothing drawn yet, so nothing is stored to copy.
        painter.fillRect(QRect(QPoint(0, 0), surface_->size()), QColor(*plain));
    } else if (ratio == 1) {
        painter.drawImage(QPoint(0, 0), surface_->image());
    } else {
        QImage shown = shownPicture_.at(surface_->image(), ratio);
        shown.setDevicePixelRatio(ratio);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(QPointF(0, 0), shown);
    }

    if (!explorer_)
        return;
    if (hasFocus())
        paintCursor(painter, explorer_->cursor(), readout_, true);
    if (hovered_ && (!hasFocus() || *hovered_ != explorer_->cursor()))
        paintCursor(painter, *hovered_, QString::fromStdString(explorer_->at(*hovered_)), false);
    if (hasFocus()) {
        // The focus on the plot is marked by a frame.
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

void PlotView::paintCursor(QPainter &painter, int degree, const QString &text, bool marked)
{
    const int x = plotting::OriginX + degree;
    if (marked) {
        painter.setPen(QPen(CursorColor, 1, Qt::SolidLine));
        painter.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, height()));
    }
    if (text.isEmpty())
        return;
    // Beside the line, away from the value it speaks of: the readout sits
    // above the selected curve's point when there is room, else below it.
    const QFontMetrics metrics(font());
    QRect box = metrics.boundingRect(QRect(0, 0, 260, 200), Qt::TextWordWrap, text);
    box.adjust(-ReadoutPadding, -ReadoutPadding, ReadoutPadding, ReadoutPadding);
    int pointRow = height() / 2;
    if (const std::optional<Command> curve = explorer_->selected())
        pointRow = plotting::rowAt(*curve, degree);
    const int left = x + ReadoutGap + box.width() < width() ? x + ReadoutGap : x - ReadoutGap - box.width();
    int top = pointRow - ReadoutGap - box.height();
    if (top < 0)
        top = pointRow + ReadoutGap;
    box.moveTo(left, std::clamp(top, 0, std::max(0, height() - box.height())));
    painter.setPen(Qt::black);
    painter.setBrush(ReadoutBackground);
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.drawText(box.adjusted(ReadoutPadding, ReadoutPadding, -ReadoutPadding, -ReadoutPadding),
                     Qt::TextWordWrap, text);
}

void PlotView::contextMenuEvent(QContextMenuEvent *event)
{
    showMenu(event->globalPos(),
             event->reason() == QContextMenuEvent::Keyboard ? Opening::Keyboard : Opening::Mouse);
}
