// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace plotting {

class PlotSurface;

// One drawing command with the inputs it read.
struct Command {
    enum class Kind { F1, F2, Sum, Axes, Clearing };

    Kind kind = Kind::Clearing;
    int f1 = 0;
    int f2 = 0;
    int phase = 0;

    static constexpr Command f1Curve(int f1) { return {Kind::F1, f1, 0, 0}; }
    static constexpr Command f2Curve(int f2, int phase) { return {Kind::F2, 0, f2, phase}; }
    static constexpr Command sumCurve(int f1, int f2, int phase) { return {Kind::Sum, f1, f2, phase}; }
    static constexpr Command axes() { return {Kind::Axes, 0, 0, 0}; }
    static constexpr Command clearing() { return {Kind::Clearing, 0, 0, 0}; }

    bool isCurve() const { return kind == Kind::F1 || kind == Kind::F2 || kind == Kind::Sum; }

    friend bool operator==(const Command &, const Command &) = default;
};

// Runs `command` on `surface` as its button does; whether it changed the
// picture, told without copying it.
bool run(PlotSurface &surface, const Command &command);
// The same drawing, where whether it changed anything is not asked.
void draw(PlotSurface &surface, const Command &command);

} // namespace plotting
