// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QKeyEvent>
#include <QObject>
#include <QPointer>

#include "presentation_view.h"

#include <optional>

class PlotRecord;
class QWidget;

namespace plotting {
class PlotSurface;
}

// Presenting the window's plot: the presentation on the screen beside the
// window (a projector), made and ended here, however it ends; the window
// gets its keyboard back when it ends.
class Presenter : public QObject {
    Q_OBJECT

public:
    Presenter(QWidget *window, const plotting::PlotSurface &surface, const PlotRecord &record);
    ~Presenter() override;

    bool presenting() const;
    void toggle();
    void close();
    // Shows the plot as it is now.
    void update();
    // The explorer's cursor on the presentation too, or none.
    void showMark(std::optional<PresentationView::Mark> mark);

signals:
    // On or off, however it came to be.
    void presentingChanged(bool presenting);
    // A key the presentation got: the window's to act on.
    void keyHanded(QKeyEvent *event);

private:
    QWidget *window_;
    const plotting::PlotSurface &surface_;
    const PlotRecord &record_;
    QPointer<PresentationView> view_;
    std::optional<PresentationView::Mark> mark_;
};
