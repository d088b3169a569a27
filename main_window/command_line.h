// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the program's command line asks before any window exists: the
// program has no options of its own besides --help and --version, and
// takes Qt's (-platform, -style, ...) as Qt does.
namespace command_line {

enum class Request { Run, Help, Version };

// --help or --version, whichever comes first; Run otherwise.
Request request(const std::vector<std::string_view> &arguments);

// Whether the user chose Qt's platform, by QT_QPA_PLATFORM or -platform;
// then Qt alone decides whether it can start.
bool platformChosen(const std::vector<std::string_view> &arguments,
                    const std::function<std::optional<std::string>(const char *)> &environment);

// Whether an X server or a Wayland compositor named by the environment
// (DISPLAY, WAYLAND_DISPLAY with XDG_RUNTIME_DIR) accepts a connection.
bool displayAnswers(const std::function<std::optional<std::string>(const char *)> &environment);

std::string helpText();
std::string versionText();

} // namespace command_line
