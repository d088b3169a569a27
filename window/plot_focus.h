// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <vector>

// The plot is no tab stop: it takes the keyboard on a key, and gives it
// back to the control that had it before, as if it had never taken it.
// Escape goes back there; Tab and Shift+Tab go on from there.
class PlotFocusReturn : public QObject {
    Q_OBJECT

public:
    // `tabStops` in their order; `fallback` takes the focus when none had
    // it before the plot.
    PlotFocusReturn(QWidget *plot, std::vector<QWidget *> tabStops, QWidget *fallback);
    ~PlotFocusReturn() override;

    // Back to the control before the plot.
    void leave();
    // Tab (`next`) or Shift+Tab while the plot has the focus: moves it on
    // from the control before. False when the plot does not have it.
    bool tab(bool next);

private:
    void focusChanged(QWidget *old, QWidget *now);

    QWidget *plot_;
    std::vector<QWidget *> tabStops_;
    QWidget *fallback_;
    QPointer<QWidget> before_;
    QMetaObject::Connection watch_;
};
