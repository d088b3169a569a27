// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot_view.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QPaintEvent>

PlotView::PlotView(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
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

void PlotView::showMenu(QPoint globalPos)
{
    if (!menu_)
        menu_ = new QMenu(this);
    if (menu_->actions() != actions()) {
        menu_->clear();
        menu_->addActions(actions());
    }
    menu_->exec(globalPos);
}

void PlotView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!surface_) {
        painter.fillRect(rect(), Qt::white);
        return;
    }
    // The whole picture each time: at a fractional scale, copying part of it
    // could put the block edges of the part off those of the whole. Without
    // smooth transformation the scaling picks the nearest pixel.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(rect(), surface_->image());
}

void PlotView::contextMenuEvent(QContextMenuEvent *event)
{
    showMenu(event->globalPos());
}
