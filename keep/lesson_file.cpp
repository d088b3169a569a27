// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson_file.h"

#include "file_saving.h"
#include "picture_output.h"

#include <QFile>

#include <cstring>

namespace lesson_file {

namespace {

// A picture's bytes are read whole, up to this many.
constexpr qint64 MaxPictureBytes = 32 << 20;

// Sets only the two messages. The lesson and the picture flag keep their defaults, so callers must
// look at the failure before using the lesson.
Opened failed(const QString &slovak, std::string english)
{
    Opened opened;
    opened.failure = slovak;
    opened.englishFailure = std::move(english);
    return opened;
}

} // namespace

// Empty when there is nothing to report. A failure to get at the text comes first, since no lesson
// was read then; after it comes the problem lesson::read left behind.
QString Opened::message() const
{
    if (!failure.isEmpty())
        return failure;
    // The size limit is the lesson's, whatever the size of the picture.
    if (lesson.problem && picture && lesson.problem->kind == lesson::Problem::Kind::TooLarge)
        return QStringLiteral("lekcia v obrázku je väčšia ako 1 MiB");
    if (lesson.problem)
        return QString::fromStdString(lesson::slovakMessage(*lesson.problem));
    return {};
}

// Tests in the same order as message(), so both languages report the same cause; failed() fills
// both texts together.
std::string Opened::englishMessage() const
{
    if (!englishFailure.empty())
        return englishFailure;
    if (lesson.problem && picture && lesson.problem->kind == lesson::Problem::Kind::TooLarge)
        return "the lesson in the picture is larger than 1 MiB";
    if (lesson.problem)
        return lesson::englishMessage(*lesson.problem);
    return {};
}

Opened open(const QString &path)
{
    QFile file;
    const file_saving::Reading reading = file_saving::openToRead(path, file);
    switch (reading.target) {
    case file_saving::Target::RegularFile:
        break;
    case file_saving::Target::Nothing:
        return failed(QStringLiteral("súbor neexistuje"), "no such file");
    case file_saving::Target::Directory:
        return failed(QStringLiteral("je to priečinok, nie súbor"), "it is a directory, not a file");
    // Devices, pipes, sockets and whatever else is no regular file end here, and openToRead has
    // left `file` unopened for them.
    default:
        return failed(QStringLiteral("nie je to obyčajný súbor"), "it is not a regular file");
    }
    // The target is a regular file by now, so not opened means that the error number is set.
    if (!reading.opened())
        return failed(QStringLiteral("súbor sa nedá čítať: %1").arg(file_saving::systemReason(reading.error)),
                      std::string("cannot read it: ") + std::strerror(reading.error));
    // One byte past the limit tells a file that is too large.
    const QByteArray head = file.peek(8);
    // Peeking leaves the position at the start, so the read below still returns these first bytes.
    const bool picture = picture_output::isPng(head);
    // For a picture the limit is 33554432 bytes: a file of just that size passes, while one byte
    // more is read and refused below.
    const QByteArray bytes = file.read((picture ? MaxPictureBytes : qint64(lesson::MaxBytes)) + 1);
    // A failed read also returns bytes, perhaps none, which would otherwise be taken for a short
    // lesson.
    if (file.error() != QFileDevice::NoError)
        return failed(QStringLiteral("súbor sa nedá čítať: %1").arg(file.errorString()),
                      "cannot read it: " + file.errorString().toStdString());
    Opened opened;
    opened.picture = picture;
    // A plain text goes to lesson::read even when over the limit; what is wrong with it stays in
    // `lesson.problem`, not in `failure`.
    if (!picture) {
        opened.lesson = lesson::read(std::string_view(bytes.constData(), std::size_t(bytes.size())));
        return opened;
    }
    if (bytes.size() > MaxPictureBytes)
        return failed(QStringLiteral("obrázok je väčší ako 32 MiB"), "the picture is larger than 32 MiB");
    // Reached only with the whole picture in memory, never one cut off at the limit.
    const picture_output::CarriedLesson carried = picture_output::lessonInPng(bytes);
    switch (carried.state) {
    case picture_output::CarriedLesson::State::None:
        return failed(QStringLiteral("obrázok neobsahuje lekciu (uložil ho iný program alebo v ňom je viac ako "
                                     "50 príkazov od zmazania)"),
                      "the picture carries no lesson");
    case picture_output::CarriedLesson::State::Damaged:
        return failed(QStringLiteral("lekcia v obrázku je poškodená (nesedí jej kontrolný súčet)"),
                      "the lesson in the picture is damaged (its checksum does not match)");
    case picture_output::CarriedLesson::State::Found:
        break;
    }
    // The carried text passes the same reader as a plain file; `picture` is already true, so a too
    // large lesson gets the picture's wording.
    opened.lesson = lesson::read(std::string_view(carried.text.constData(), std::size_t(carried.text.size())));
    return opened;
}

} // namespace lesson_file
