// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "command.h"
#include "plot_steps.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A lesson file: UTF-8 text whose first line is exactly FirstLine (the
// format and its version), then one step a line in the plot's step words
// ("f1 9", "res 9 10 0", "axes", "clear"), with comments after "#" and
// blank lines. LF, CRLF and CR line ends and a byte order mark are taken. A file
// that breaks any rule is refused whole, naming the line.
namespace lesson {

inline constexpr std::string_view FirstLine = "# vlnoplet-lekcia 1";
inline constexpr std::string_view Extension = "vlnoplet";
inline constexpr std::string_view MimeType = "application/x-vlnoplet-lesson";
// The PNG text key under which a saved picture carries its lesson.
inline constexpr std::string_view PngKey = "vlnoplet-lekcia";
// Larger files are refused unread.
inline constexpr std::size_t MaxBytes = 1 << 20;

struct Problem {
    // NotText: not UTF-8; ControlCharacter: a control character other
    // than the tab inside a line; OddCharacter: a bad step that holds a
    // space other than the plain one or an invisible character.
    enum class Kind { TooLarge, NotText, ControlCharacter, NotALesson, NoSteps, BadStep, OddCharacter };
    Kind kind = Kind::NotALesson;
    // The line, from 1; 0 for the whole file.
    int line = 0;
    // The line's text as it stands (for a bad step), cut at a character,
    // with every invisible character and odd space written as "<U+00A0>".
    std::string text;
    // The control or odd character (ControlCharacter, OddCharacter).
    char32_t character = 0;
    plot_steps::Step step;
};

struct Read {
    std::vector<plotting::Command> steps;
    std::optional<Problem> problem;
};

Read read(std::string_view bytes);

// The lesson of `steps`, with `comment` lines after the first line.
std::string write(const std::vector<plotting::Command> &steps, const std::vector<std::string> &comments = {});

// "riadok 4: „f1 25“: frekvencia musí byť 1 až 20"
std::string slovakMessage(const Problem &problem);
// "line 4 'f1 25': frequency must be 1 to 20", for plot-render.
std::string englishMessage(const Problem &problem);

} // namespace lesson
