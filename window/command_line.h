// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// What the program's command line asks before any window exists: the
// program has no options of its own besides --help and --version, takes
// Qt's (-platform, -style, -display, ...) as Qt does, and one file: a
// lesson (or a picture holding one) to open at start.
namespace command_line {

enum class Request { Run, Help, Version, Unknown };

struct Reading {
    Request request = Request::Run;
    // For Unknown: the argument as it was given.
    QString argument;
    // For Run: the lesson to open, if one was named.
    QString lesson;
};

// --help or --version, whichever comes first; Unknown for an argument that
// is neither ours nor Qt's; Run otherwise. `arguments` leaves out the
// program's name.
Reading read(const QStringList &arguments);

std::string helpText();
std::string versionText();
// The one line for a display that cannot be opened, for one lost while
// the program runs, and for an unknown argument.
std::string noDisplayText();
std::string displayLostText();
std::string unknownArgumentText(const QString &argument);

} // namespace command_line
