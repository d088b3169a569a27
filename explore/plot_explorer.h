// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "oscillation.h"
#include "plot_record.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// Walking along the plot's curves by keyboard: a cursor in whole degrees
// 0 ... 600 (x degrees is the surface's column 10 + x) and one selected
// curve of those the record holds. Every value comes from the curves'
// own formulas and the commands' inputs, never from pixels; each step says
// what a screen reader speaks and the readout shows.
class PlotExplorer {
public:
    static constexpr int FirstDegree = plotting::FirstDegree;
    static constexpr int LastDegree = plotting::LastDegree;
    static constexpr int PageDegrees = 30;

    enum class Move { Left, Right, PageUp, PageDown, Home, End, NextFeature, PreviousFeature };
    using Feature = plotting::Feature;

    explicit PlotExplorer(const PlotRecord &record);

    int cursor() const { return cursor_; }
    // Moves the cursor without a word, as the audio graph carries it.
    void setCursor(int degree);
    // The curves drawn since the last clearing, oldest first.
    std::vector<plotting::Command> curves() const;
    // The selected curve, if the plot holds any, and its entry in the record.
    std::optional<plotting::Command> selected() const;
    std::optional<std::size_t> selectedEntry() const;

    // The plot takes the focus: its name, how many curves, the selected
    // one (the newest) with its facts, and the value at the cursor.
    std::string enter();
    std::string move(Move move);
    // Up selects the older curve, Down the newer; no wrap.
    std::string selectOlder();
    std::string selectNewer();
    // After a new command the newest curve is selected.
    void recordChanged();
    // What stands at `degree` for the selected curve ("45°: 0,71"), as the
    // readout shows it under the mouse.
    std::string at(int degree) const;
    // Whether the last move found the cursor at an end and left it there.
    bool stayedAtEnd() const { return stayed_; }

    // The curve's height above its axis at `degree`, in amplitudes (F1 and
    // F2 in -1 ... 1, the sum in -2 ... 2).
    static double value(const plotting::Command &curve, int degree);
    // Two decimals and a decimal comma, never "-0,00".
    static std::string valueText(double value);
    static Feature featureAt(const plotting::Command &curve, int degree);
    // The nearest maximum, minimum or zero past `degree` that way.
    static std::optional<int> nextFeature(const plotting::Command &curve, int degree, bool forward);
    // Zero everywhere (a sum of equal frequencies in opposite phases).
    static bool isZeroEverywhere(const plotting::Command &curve);
    // The curve as the record writes it, with its period, or its beats'
    // period, or (for equal frequencies) its amplitude.
    static std::string facts(const plotting::Command &curve);
    // "1 krivka", "3 krivky", "5 kriviek".
    static std::string curveCount(std::size_t count);

private:
    std::string point(int degree) const;
    std::string selection() const;

    const PlotRecord &record_;
    int cursor_ = FirstDegree;
    bool stayed_ = false;
    // Index into curves(); kept within them.
    std::size_t selected_ = 0;
};
