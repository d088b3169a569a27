// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "colors.h"

#include <QPoint>

namespace plotting {

// What the surface carries from one command to the next. No command restores
// it, so each starts from whatever the previous one left.
struct DrawingState {
    int penWidth = 1;
    TColor penColor = clBlack;
    TColor fontColor = clWindowText;
    QPoint currentPosition;
};

} // namespace plotting
