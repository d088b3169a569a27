// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot_focus.h"

#include <QApplication>

#include <algorithm>

PlotFocusReturn::PlotFocusReturn(QWidget *plot, std::vector<QWidget *> tabStops, QWidget *fallback)
    : QObject(plot), plot_(plot), tabStops_(std::move(tabStops)), fallback_(fallback)
{
    watch_ = connect(qApp, &QApplication::focusChanged, this, &PlotFocusReturn::focusChanged);
}

PlotFocusReturn::~PlotFocusReturn()
{
    // The window's controls go before it; the focus moving meanwhile is no
    // longer followed.
    disconnect(watch_);
}

void PlotFocusReturn::focusChanged(QWidget *old, QWidget *now)
{
    // Only the window's own controls count, not a dialog or menu it opened.
    if (now == plot_ && old && old != plot_ && old->parentWidget() == plot_->parentWidget())
        before_ = old;
}

void PlotFocusReturn::leave()
{
    QWidget *back = before_ ? before_.data() : fallback_;
    back->setFocus(Qt::OtherFocusReason);
}

bool PlotFocusReturn::tab(bool next)
{
    if (!plot_->hasFocus() || tabStops_.empty())
        return false;
    const auto stops = std::ptrdiff_t(tabStops_.size());
    const auto at = std::find(tabStops_.begin(), tabStops_.end(), before_.data()) - tabStops_.begin();
    // With none remembered, Tab goes to the first stop, Shift+Tab to the last.
    std::ptrdiff_t target = next ? 0 : stops - 1;
    if (at < stops)
        target = (at + (next ? 1 : stops - 1)) % stops;
    tabStops_[std::size_t(target)]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}
