// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application_setup.h"
#include "command_line.h"
#include "form1.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int NoDisplay = 1;
constexpr int UnknownArgument = 2;

std::optional<std::string> environment(const char *name)
{
    const char *value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

} // namespace

int main(int argc, char **argv)
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    // Answered before Qt starts, so they work without a display.
    switch (command_line::request(arguments)) {
    case command_line::Request::Help:
        std::fputs(command_line::helpText().c_str(), stdout);
        return 0;
    case command_line::Request::Version:
        std::fputs(command_line::versionText().c_str(), stdout);
        return 0;
    case command_line::Request::Run:
        break;
    }
    // Qt aborts when it finds no display; a person gets one line instead.
    // Qt's -display names the X server in place of DISPLAY.
    const auto display = std::find(arguments.begin(), arguments.end(), "-display");
    const auto lookUp = [&](const char *name) -> std::optional<std::string> {
        if (display != arguments.end() && display + 1 != arguments.end() && std::string_view(name) == "DISPLAY")
            return std::string(display[1]);
        return environment(name);
    };
    if (!command_line::platformChosen(arguments, lookUp) && !command_line::displayAnswers(lookUp)) {
        std::fputs("vlnoplet: nedá sa otvoriť displej: spustite program v grafickom prostredí\n", stderr);
        return NoDisplay;
    }

    QApplication application(argc, argv);
    // Qt has taken its own options out; the program has none left to take.
    if (argc > 1) {
        std::fprintf(stderr, "vlnoplet: neznámy argument „%s“ (pozri vlnoplet --help)\n", argv[1]);
        return UnknownArgument;
    }
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(VLNOPLET_APP_ID));
    const ApplicationSetup setup;
    TForm1 Form1;
    Form1.show();
    return application.exec();
}
