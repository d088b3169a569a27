// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot_surface.h"

#include <QWidget>

#include <optional>

class QMenu;

// The image control that shows the plot. It owns the surface, made on the
// first request for its canvas at the control's size, and only copies the
// surface to the screen when asked to paint. On screens of higher density
// every surface pixel is shown as a sharp block. Its context menu offers the
// actions added to it.
class PlotView : public QWidget {
    Q_OBJECT

public:
    explicit PlotView(QWidget *parent = nullptr);

    plotting::PlotSurface &canvas();
    // Null until the canvas has been asked for.
    const plotting::PlotSurface *surface() const;

    // The menu of the actions added to the plot, at `globalPos`.
    void showMenu(QPoint globalPos);

protected:
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    std::optional<plotting::PlotSurface> surface_;
    // One menu for the plot's lifetime: a screen reader keeps the entries it
    // learnt of a menu, so each opening must show the same menu.
    QMenu *menu_ = nullptr;
};
