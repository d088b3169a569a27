#pragma once

#include "plot_surface.h"

#include <QWidget>

#include <optional>

// The image control that shows the plot. It owns the surface, made on the
// first request for its canvas at the control's size, and only copies the
// surface to the screen when asked to paint.
class PlotView : public QWidget {
    Q_OBJECT

public:
    explicit PlotView(QWidget *parent = nullptr);

    plotting::PlotSurface &canvas();
    // Null until the canvas has been asked for.
    const plotting::PlotSurface *surface() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<plotting::PlotSurface> surface_;
};
