// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>

// Fixed pixel geometry shared by every drawing command.
namespace plotting {

inline constexpr int SurfaceWidth = 613;
inline constexpr int SurfaceHeight = 509;
inline constexpr QSize SurfaceSize{SurfaceWidth, SurfaceHeight};

// Left end of every curve and horizontal axis, and the vertical axis itself.
inline constexpr int OriginX = 10;

// Samples i = 0 ... 600, one pixel and one degree apart.
inline constexpr int SampleCount = 601;
inline constexpr int Amplitude = 50;
inline constexpr int DegreesPerTurn = 360;

inline constexpr int F1Axis = 60;
inline constexpr int F2Axis = 200;
inline constexpr int ResultAxis = 380;

inline constexpr int MinFrequency = 1;
inline constexpr int MaxFrequency = 20;

inline constexpr int CurvePenWidth = 2;
inline constexpr int AxisPenWidth = 1;

// The vertical axis stops this far short of the top and bottom edges.
inline constexpr int VerticalAxisMargin = 5;

// Ticks at x = OriginX + n for n = 0, 30, ..., 570, reaching this far
// above and below their axis, labelled with n below them.
inline constexpr int TickSpacing = 30;
inline constexpr int LastTick = 570;
inline constexpr int TickReach = 5;
inline constexpr int LabelLeftOfTick = 5;
inline constexpr int LabelBelowAxis = 10;

} // namespace plotting
