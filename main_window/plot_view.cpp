#include "plot_view.h"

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

void PlotView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (!surface_) {
        painter.fillRect(event->rect(), Qt::white);
        return;
    }
    painter.drawImage(event->rect(), surface_->image(), event->rect());
}
