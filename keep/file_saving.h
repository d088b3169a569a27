// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <string>

class QByteArray;
class QFile;

// Saving a file whole or not at all: an earlier file at the name stays byte
// for byte until the new one is complete, and nothing half written is left.
// Only a regular file, or a name where nothing is yet, is ever written; a
// symbolic link to a regular file stays a link and its target is replaced.
namespace file_saving {

// What a name leads to, after any symbolic links; Nothing also where the
// system cannot tell.
enum class Target { Nothing, RegularFile, Directory, Device, Fifo, Socket, Other };

Target targetOf(const QString &path);

// What opening a file to read found: the target at the name, and the
// system's error number when opening failed.
struct Reading {
    Target target = Target::Nothing;
    int error = 0;

    bool opened() const { return target == Target::RegularFile && error == 0; }
};

// Opens `path` in `file` to read, only when it is a regular file. The name
// is looked at first, then opened without waiting and what was opened is
// looked at again, so that nothing put at the name in between (a pipe, a
// device) can make the opening or a read wait.
Reading openToRead(const QString &path, QFile &file);

// Whether a file may be saved there: a new name or a regular file.
constexpr bool isSaveable(Target target)
{
    return target == Target::Nothing || target == Target::RegularFile;
}

struct Outcome {
    // Set when something is at the name that is no file to save over; then
    // nothing was opened.
    Target refused = Target::Nothing;
    // The system's reason, in Slovak, when writing failed; empty when all
    // was saved.
    QString failure;
    // The system's error number behind it, where there is one.
    int error = 0;

    bool saved() const { return refused == Target::Nothing && failure.isEmpty(); }
};

// Writes `bytes` to `path` beside it and renames the result over it only
// when every byte has reached the disk.
Outcome saveWhole(const QByteArray &bytes, const QString &path);

// The system's reason for a failed call (an errno value), in Slovak:
// "Na zariadení už nie je voľné miesto".
QString systemReason(int error);

// Why an outcome saved nothing, in the window's Slovak ("je to zariadenie,
// nie súbor", or the system's reason) or in the command line's English.
QString reasonOf(const Outcome &outcome);
std::string englishReasonOf(const Outcome &outcome);

} // namespace file_saving
