// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot_geometry.h"

#include <QRect>

#include <array>
#include <string_view>

// Every control of the main window, in the order they are created, with the
// position (in the window's client area), size, text and settings they
// start with. Nothing moves or resizes afterwards.
namespace form_controls {

enum class Kind { Image, Label, Button, SpinEdit };
enum class Caption { WindowFont, BoldNavy, BoldGreen };

inline constexpr int NoTabStop = -1;

struct Control {
    std::string_view name;
    Kind kind;
    QRect geometry;
    std::string_view text = {}; // UTF-8, as are all texts here
    Caption caption = Caption::WindowFont;
    int tabOrder = NoTabStop;
    int minValue = 0;
    int maxValue = 0;
    int value = 0;
    std::string_view hint = {};
    // For screen readers, where the text alone does not say what it is; a
    // control with a hint is described by it.
    std::string_view accessibleName = {};
    std::string_view accessibleDescription = {};
    // The field a label names.
    std::string_view buddy = {};
};

inline constexpr auto Controls = std::to_array<Control>({
    {.name = "Image1", .kind = Kind::Image, .geometry = QRect(QPoint(112, 4), plotting::SurfaceSize),
     .accessibleName = "Graf kmitov"},
    {.name = "Label1", .kind = Kind::Label, .geometry = QRect(44, 84, 64, 13), .text = "Fáza [stupne]",
     .buddy = "faza"},
    {.name = "Label2", .kind = Kind::Label, .geometry = QRect(8, 132, 53, 13), .text = "Frekvencie"},
    {.name = "Label3", .kind = Kind::Label, .geometry = QRect(24, 152, 12, 13), .text = "F1", .buddy = "ff1"},
    {.name = "Label4", .kind = Kind::Label, .geometry = QRect(24, 176, 12, 13), .text = "F2", .buddy = "ff2"},
    {.name = "sinus", .kind = Kind::Button, .geometry = QRect(4, 84, 37, 37), .text = "F2",
     .caption = Caption::BoldGreen, .tabOrder = 0,
     .hint = "Po každom stlačení zobrazí fraf funkcie s nastavenou fázou"},
    {.name = "zmazat", .kind = Kind::Button, .geometry = QRect(4, 440, 101, 29), .text = "Zmazať", .tabOrder = 1},
    {.name = "suradnice", .kind = Kind::Button, .geometry = QRect(4, 264, 101, 29), .text = "Súradnicové osi",
     .tabOrder = 2},
    {.name = "faza", .kind = Kind::SpinEdit, .geometry = QRect(44, 100, 65, 22), .tabOrder = 3,
     .accessibleName = "Fáza v stupňoch"},
    {.name = "Koniec", .kind = Kind::Button, .geometry = QRect(4, 480, 101, 29), .text = "Koniec", .tabOrder = 4},
    {.name = "F1", .kind = Kind::Button, .geometry = QRect(4, 48, 37, 29), .text = "F1",
     .caption = Caption::BoldNavy, .tabOrder = 5},
    {.name = "Vysledok", .kind = Kind::Button, .geometry = QRect(4, 220, 101, 29), .text = "Vysledok",
     .tabOrder = 6},
    {.name = "ff1", .kind = Kind::SpinEdit, .geometry = QRect(40, 148, 49, 22), .tabOrder = 7, .minValue = plotting::MinFrequency,
     .maxValue = plotting::MaxFrequency, .value = plotting::MinFrequency, .accessibleName = "Frekvencia F1"},
    {.name = "ff2", .kind = Kind::SpinEdit, .geometry = QRect(40, 172, 49, 22), .tabOrder = 8, .minValue = plotting::MinFrequency,
     .maxValue = plotting::MaxFrequency, .value = plotting::MinFrequency, .accessibleName = "Frekvencia F2"},
});

} // namespace form_controls
