// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson_file.h"

#include "file_saving.h"
#include "picture_output.h"

#include <QFile>

namespace lesson_file {

namespace {

// A picture's bytes are read whole, up to this many.
constexpr qint64 MaxPictureBytes = 32 << 20;

// Both texts are set together because ok() looks at the Slovak one alone. The result starts
// afresh, so `picture` is false even when the refused file was a picture.
Opened failed(const QString &slovak, std::string english)
{
    Opened opened;
    opened.failure = slovak;
    opened.englishFailure = std::move(english);
    return opened;
}

} // namespace

// A file that could not be read comes before a problem in its lesson; englishMessage keeps the
// same order, so both languages name the same cause.
QString Opened::message() const
{
    if (!failure.isEmpty())
        return failure;
    if (lesson.problem)
        return QString::fromStdString(lesson::slovakMessage(*lesson.problem));
    return {};
}

std::string Opened::englishMessage() const
{
    if (!englishFailure.empty())
        return englishFailure;
    if (lesson.problem)
        return lesson::englishMessage(*lesson.problem);
    return {};
}

Opened open(const QString &path)
{
    // Asked before opening, because merely opening a FIFO can block until a writer comes.
    switch (file_saving::targetOf(path)) {
    case file_saving::Target::RegularFile:
        break;
    case file_saving::Target::Nothing:
        return failed(QStringLiteral("súbor neexistuje"), "no such file");
    case file_saving::Target::Directory:
        return failed(QStringLiteral("je to priečinok, nie súbor"), "it is a directory, not a file");
    default:
        return failed(QStringLiteral("nie je to obyčajný súbor"), "it is not a regular file");
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(QStringLiteral("súbor sa nedá čítať: %1").arg(file.errorString()),
                      "cannot read it: " + file.errorString().toStdString());
    // One byte past the limit tells a file that is too large.
    const QByteArray head = file.peek(8);
    // Peeking leaves the position at the start, so the read below still gets these bytes. The kind
    // is judged by content, whatever the file's suffix.
    const bool picture = picture_output::isPng(head);
    const QByteArray bytes = file.read((picture ? MaxPictureBytes : qint64(lesson::MaxBytes)) + 1);
    // A failed read returns an empty or short array just as a short file does; only error() tells
    // them apart.
    if (file.error() != QFileDevice::NoError)
        return failed(QStringLiteral("súbor sa nedá čítať: %1").arg(file.errorString()),
                      "cannot read it: " + file.errorString().toStdString());
    Opened opened;
    opened.picture = picture;
    if (!picture) {
        // The view carries its length, so a zero byte does not end the text. An oversized lesson
        // file is not refused here: its extra byte goes along to lesson::read.
        opened.lesson = lesson::read(std::string_view(bytes.constData(), std::size_t(bytes.size())));
        return opened;
    }
    // Exactly 33554432 bytes pass; one more is refused before the picture is searched.
    if (bytes.size() > MaxPictureBytes)
        return failed(QStringLiteral("obrázok je väčší ako 32 MiB"), "the picture is larger than 32 MiB");
    const std::optional<QByteArray> carried = picture_output::lessonInPng(bytes);
    // A picture without a lesson is a failure of the file; a lesson found but faulty is reported
    // through lesson.problem instead.
    if (!carried)
        return failed(QStringLiteral("obrázok neobsahuje lekciu (uložil ho iný program alebo v ňom je viac ako "
                                     "50 príkazov od zmazania)"),
                      "the picture carries no lesson");
    opened.lesson = lesson::read(std::string_view(carried->constData(), std::size_t(carried->size())));
    return opened;
}

} // namespace lesson_file
