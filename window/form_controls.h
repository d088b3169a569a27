// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form1.h"
#include "plot_geometry.h"

#include <QRect>

#include <array>
#include <string_view>
#include <variant>

// Every control of the main window, in the order they are created, with the
// member it is bound to, the position (in the window's client area), size,
// text and settings it starts with, and the handler its click runs.
// Nothing moves or resizes afterwards.
namespace form_controls {

// The member a control is bound to; its type says what kind of control it is.
using Member = std::variant<PlotView *TForm1::*, QLabel *TForm1::*, QPushButton *TForm1::*, SpinEdit *TForm1::*>;

enum class Caption { WindowFont, BoldNavy, BoldGreen };

inline constexpr int NoTabStop = -1;

struct Control {
    std::string_view name;
    Member member;
    QRect geometry;
    std::string_view text = {}; // UTF-8, as are all texts here
    Caption caption = Caption::WindowFont;
    int tabOrder = NoTabStop;
    int minValue = 0;
    int maxValue = 0;
    int value = 0;
    std::string_view hint = {};
    // For screen readers, where the text alone does not say what it is (a
    // field is named by its label, as it is spoken once); a control with a
    // hint is described by it.
    std::string_view accessibleName = {};
    std::string_view accessibleDescription = {};
    // The field a label names.
    std::string_view buddy = {};
    // What a click on a button runs.
    void (TForm1::*handler)() = nullptr;
};

inline constexpr auto Controls = std::to_array<Control>({
    {.name = "Image1", .member = &TForm1::Image1, .geometry = QRect(QPoint(112, 4), plotting::SurfaceSize),
     .accessibleName = "Graf kmitov"},
    {.name = "Label1", .member = &TForm1::Label1, .geometry = QRect(44, 84, 64, 13), .text = "Fáza [stupne]",
     .buddy = "faza"},
    {.name = "Label2", .member = &TForm1::Label2, .geometry = QRect(8, 132, 53, 13), .text = "Frekvencie"},
    {.name = "Label3", .member = &TForm1::Label3, .geometry = QRect(24, 152, 12, 13), .text = "F1", .buddy = "ff1"},
    {.name = "Label4", .member = &TForm1::Label4, .geometry = QRect(24, 176, 12, 13), .text = "F2", .buddy = "ff2"},
    {.name = "sinus", .member = &TForm1::sinus, .geometry = QRect(4, 84, 37, 37), .text = "F2",
     .caption = Caption::BoldGreen, .tabOrder = 0,
     .hint = "Po každom stlačení zobrazí fraf funkcie s nastavenou fázou", .handler = &TForm1::sinusClick},
    {.name = "zmazat", .member = &TForm1::zmazat, .geometry = QRect(4, 440, 101, 29), .text = "Zmazať", .tabOrder = 1,
     .handler = &TForm1::zmazatClick},
    {.name = "suradnice", .member = &TForm1::suradnice, .geometry = QRect(4, 264, 101, 29),
     .text = "Súradnicové osi", .tabOrder = 2, .handler = &TForm1::suradniceClick},
    {.name = "faza", .member = &TForm1::faza, .geometry = QRect(44, 100, 65, 22), .tabOrder = 3,
     .accessibleName = "Fáza [stupne]"},
    {.name = "Koniec", .member = &TForm1::Koniec, .geometry = QRect(4, 480, 101, 29), .text = "Koniec", .tabOrder = 4,
     .handler = &TForm1::KoniecClick},
    {.name = "F1", .member = &TForm1::F1, .geometry = QRect(4, 48, 37, 29), .text = "F1",
     .caption = Caption::BoldNavy, .tabOrder = 5, .handler = &TForm1::F1Click},
    {.name = "Vysledok", .member = &TForm1::Vysledok, .geometry = QRect(4, 220, 101, 29), .text = "Vysledok",
     .tabOrder = 6, .handler = &TForm1::VysledokClick},
    {.name = "ff1", .member = &TForm1::ff1, .geometry = QRect(40, 148, 49, 22), .tabOrder = 7,
     .minValue = plotting::MinFrequency, .maxValue = plotting::MaxFrequency, .value = plotting::MinFrequency,
     .accessibleName = "F1", .accessibleDescription = "1 až 20"},
    {.name = "ff2", .member = &TForm1::ff2, .geometry = QRect(40, 172, 49, 22), .tabOrder = 8,
     .minValue = plotting::MinFrequency, .maxValue = plotting::MaxFrequency, .value = plotting::MinFrequency,
     .accessibleName = "F2", .accessibleDescription = "1 až 20"},
});

} // namespace form_controls
