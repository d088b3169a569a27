#pragma once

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
    std::string_view text; // UTF-8
    Caption caption = Caption::WindowFont;
    int tabOrder = NoTabStop;
    int minValue = 0;
    int maxValue = 0;
    int value = 0;
    std::string_view hint = {};
};

inline constexpr std::array<Control, 14> Controls{{
    {"Image1", Kind::Image, QRect(112, 4, 613, 509), {}},
    {"Label1", Kind::Label, QRect(44, 84, 64, 13), "Fáza [stupne]"},
    {"Label2", Kind::Label, QRect(8, 132, 53, 13), "Frekvencie"},
    {"Label3", Kind::Label, QRect(24, 152, 12, 13), "F1"},
    {"Label4", Kind::Label, QRect(24, 176, 12, 13), "F2"},
    {"sinus", Kind::Button, QRect(4, 84, 37, 37), "F2", Caption::BoldGreen, 0, 0, 0, 0,
     "Po každom stlačení zobrazí fraf funkcie s nastavenou fázou"},
    {"zmazat", Kind::Button, QRect(4, 440, 101, 29), "Zmazať", Caption::WindowFont, 1},
    {"suradnice", Kind::Button, QRect(4, 264, 101, 29), "Súradnicové osi", Caption::WindowFont, 2},
    {"faza", Kind::SpinEdit, QRect(44, 100, 65, 22), {}, Caption::WindowFont, 3, 0, 0, 0},
    {"Koniec", Kind::Button, QRect(4, 480, 101, 29), "Koniec", Caption::WindowFont, 4},
    {"F1", Kind::Button, QRect(4, 48, 37, 29), "F1", Caption::BoldNavy, 5},
    {"Vysledok", Kind::Button, QRect(4, 220, 101, 29), "Vysledok", Caption::WindowFont, 6},
    {"ff1", Kind::SpinEdit, QRect(40, 148, 49, 22), {}, Caption::WindowFont, 7, 1, 20, 1},
    {"ff2", Kind::SpinEdit, QRect(40, 172, 49, 22), {}, Caption::WindowFont, 8, 1, 20, 1},
}};

} // namespace form_controls
