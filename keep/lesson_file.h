// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lesson.h"

#include <QString>

#include <optional>
#include <string>

// A lesson read from a file: a lesson file, or a PNG picture saved by the
// program, which carries its lesson in a text of its own. Only a regular
// file is opened (never a device or a pipe, which could block or never
// end), and at most lesson::MaxBytes of a lesson file are read.
namespace lesson_file {

struct Opened {
    lesson::Read lesson;
    // Why the file could not be read at all, in Slovak and in English;
    // empty when it was read (the lesson may still have a problem).
    QString failure;
    std::string englishFailure;
    // The file was a picture.
    bool picture = false;

    bool ok() const { return failure.isEmpty() && !lesson.problem; }
    // The one message the user is told, in Slovak or English.
    QString message() const;
    std::string englishMessage() const;
};

Opened open(const QString &path);

} // namespace lesson_file
