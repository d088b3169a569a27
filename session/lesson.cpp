// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson.h"

#include "plot_geometry.h"

#include <QByteArrayView>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringDecoder>

#include <algorithm>
#include <cstdio>

namespace lesson {

namespace {

// Turns the text of a lesson into plot commands and back, and words what is wrong with a text in
// Slovak or English. read() takes the bytes line by line, looks at a line's characters before its
// words, and stops at the first problem, which it returns with no steps beside it. The Problem
// holds its own shortened quote of the line, so the two message functions need nothing else.
// write() produces the form that read() accepts: FirstLine, then comments, then one step a line.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
// A line shown in a message is cut to this many bytes (at a character).
constexpr std::size_t ShownBytes = 60;

bool isUtf8(std::string_view text)
{
    // Stateless makes a character cut off at the end count as an error; otherwise the decoder
    // would hold its bytes back for a next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode() is lazy: the conversion to QString does the work, so it has to come before
    // hasError() is asked.
    const QString decoded = decoder.decode(QByteArrayView(text.data(), qsizetype(text.size())));
    return !decoder.hasError();
}

// Whole code points rather than UTF-16 units, so a character above U+FFFF reaches isOdd() in one
// piece.
QList<uint> codePoints(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size())).toUcs4();
}

// The first control character but the tab in a line of UTF-8 (C0, DEL, or
// C1 as two bytes).
std::optional<char32_t> controlCharacter(std::string_view line)
{
    for (std::size_t at = 0; at < line.size(); ++at) {
        const auto byte = static_cast<unsigned char>(line[at]);
        // Bytes of a longer UTF-8 character are all 0x80 or more, so this test cannot match inside
        // one.
        if ((byte < 0x20 && byte != '\t') || byte == 0x7f)
            return byte;
        // After 0xC2 the second byte equals the code point: C2 85 is U+0085, and 0x85 is returned.
        // C2 A0, the no-break space, is past the range and is left to isOdd().
        if (byte == 0xC2 && at + 1 < line.size()) {
            const auto next = static_cast<unsigned char>(line[at + 1]);
            if (next >= 0x80 && next <= 0x9F)
                return next;
        }
    }
    return std::nullopt;
}

// Characters a reader cannot see or tell from a plain space, and those
// that turn the direction of the text after them.
bool isOdd(char32_t c)
{
    // Unicode puts the space in Separator_Space and the tab in Other_Control, so both must leave
    // before the switch.
    if (c == U' ' || c == U'\t')
        return false;
    switch (QChar::category(c)) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_NotAssigned:
    case QChar::Other_PrivateUse:
        return true;
    default:
        // The Hangul fillers are letters that show nothing.
        return c == 0x115F || c == 0x1160 || c == 0x3164 || c == 0xFFA0;
    }
}

std::string codeOf(char32_t c)
{
    char code[16];
    // Four digits at least, more when needed: 0xA0 gives "U+00A0", 0x1F600 gives "U+1F600".
    std::snprintf(code, sizeof code, "U+%04X", unsigned(c));
    return code;
}

std::string utf8Of(char32_t c)
{
    const char32_t one[] = {c};
    return QString::fromUcs4(one, 1).toStdString();
}

// The result points into `text` and lives no longer than it. Just spaces and tabs are cut; a
// no-break space at either end stays, so that it can be reported.
std::string_view trimmed(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return {};
    const std::size_t end = text.find_last_not_of(" \t");
    return text.substr(start, end - start + 1);
}

// The line as a message quotes it: odd characters written as "<U+00A0>",
// so that what is quoted can be seen and no direction mark turns the
// message around, and cut at a whole character.
std::string shown(std::string_view line)
{
    std::string text;
    for (const uint c : codePoints(trimmed(line))) {
        const std::string piece = isOdd(c) ? "<" + codeOf(c) + ">" : utf8Of(c);
        // A piece goes in whole or not at all. With 56 bytes so far, "<U+00A0>" would make 64,
        // over 60, so the text ends there; the "…" comes on top of the limit.
        if (text.size() + piece.size() > ShownBytes)
            return text + "…";
        text += piece;
    }
    return text;
}

// The standard short names of the control characters.
std::string controlName(char32_t c)
{
    // Indexed by the code itself, so the order matters: 0x1B is entry 27, "ESC".
    static constexpr std::string_view C0[] = {"NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL",
                                              "BS",  "HT",  "LF",  "VT",  "FF",  "CR",  "SO",  "SI",
                                              "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB",
                                              "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};
    if (c < 0x20)
        return codeOf(c) + " (" + std::string(C0[c]) + ")";
    if (c == 0x7f)
        return codeOf(c) + " (DEL)";
    return codeOf(c);
}

Problem problem(Problem::Kind kind, int line, std::string_view text = {})
{
    Problem found;
    found.kind = kind;
    found.line = line;
    found.text = shown(text);
    return found;
}

} // namespace

Read read(std::string_view bytes)
{
    Read result;
    // Tested before any decoding, so the work below is bounded by MaxBytes. A byte order mark
    // counts towards the size.
    if (bytes.size() > MaxBytes) {
        result.problem = problem(Problem::Kind::TooLarge, 0);
        return result;
    }
    // Left in place, the mark would make the first line differ from FirstLine.
    if (bytes.starts_with(ByteOrderMark))
        bytes.remove_prefix(ByteOrderMark.size());
    // When the whole is valid, no line is decoded again; when not, each line is tested in turn to
    // find the number of the bad one. A problem on an earlier line is therefore still reported
    // first.
    const bool utf8 = isUtf8(bytes);
    int number = 0;
    std::size_t position = 0;
    while (position < bytes.size() || number == 0) {
        // A line ends at LF, CRLF or CR.
        const std::size_t end = std::min(bytes.find_first_of("\r\n", position), bytes.size());
        std::string_view line = bytes.substr(position, end - position);
        position = end + 1;
        // In "a\r\nb" the CR is at 1, so the next line starts at 3. Without this step the LF would
        // count as an empty line and later line numbers would be too high.
        if (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n')
            ++position;
        ++number;
        const std::optional<char32_t> control = controlCharacter(line);
        const bool text = utf8 || isUtf8(line);
        if (!text || control) {
            if (number == 1) {
                result.problem = problem(Problem::Kind::NotALesson, number);
            } else if (text) {
                result.problem = problem(Problem::Kind::ControlCharacter, number);
                result.problem->character = *control;
            } else {
                result.problem = problem(Problem::Kind::NotText, number);
            }
            result.steps.clear();
            return result;
        }
        if (number == 1) {
            // Compared exactly, without trimming: a trailing space is already a difference.
            if (line != FirstLine) {
                result.problem = problem(Problem::Kind::NotALesson, 1);
                return result;
            }
            continue;
        }
        // A comment runs from "#" to the line's end.
        const std::string_view written = line.substr(0, line.find('#'));
        const std::string_view step = trimmed(written);
        if (step.empty())
            continue;
        const plot_steps::Step parsed = plot_steps::parseStep(step);
        if (!parsed.ok()) {
            // `written` has lost its comment, so the message quotes the step alone.
            result.problem = problem(Problem::Kind::BadStep, number, written);
            result.problem->step = parsed;
            // The step's words point into the file; what the message needs
            // is kept in `text`.
            result.problem->step.word = {};
            // A step that looks right but for an odd space or an invisible
            // character is told by that character.
            for (const uint c : codePoints(step)) {
                if (isOdd(c)) {
                    result.problem->kind = Problem::Kind::OddCharacter;
                    result.problem->character = c;
                    break;
                }
            }
            result.steps.clear();
            return result;
        }
        result.steps.push_back(parsed.command);
    }
    // Reached by a file with nothing but the first line, blank lines and comments.
    if (result.steps.empty())
        result.problem = problem(Problem::Kind::NoSteps, 0);
    return result;
}

std::string write(const std::vector<plotting::Command> &steps, const std::vector<std::string> &comments)
{
    std::string text(FirstLine);
    text += '\n';
    // Each comment must be a single line, since only its start gets the "#" that makes read() skip
    // it.
    for (const std::string &comment : comments)
        text += "# " + comment + "\n";
    for (const plotting::Command &step : steps)
        text += plot_steps::wordsOf(step) + "\n";
    return text;
}

std::string slovakMessage(const Problem &found)
{
    const std::string line = "riadok " + std::to_string(found.line) + ": ";
    switch (found.kind) {
    case Problem::Kind::TooLarge:
        return "súbor je väčší ako 1 MiB";
    case Problem::Kind::NotText:
        return line + "nie je text v UTF-8";
    case Problem::Kind::ControlCharacter:
        return line + "obsahuje riadiaci znak " + controlName(found.character);
    case Problem::Kind::OddCharacter:
        // U+00A0 is a Separator_Space too, so it has to be tested before the category to get its
        // own wording.
        if (found.character == 0x00A0)
            return line + "„" + found.text + "“: nezlomiteľná medzera (U+00A0) namiesto obyčajnej medzery";
        if (QChar::category(found.character) == QChar::Separator_Space)
            return line + "„" + found.text + "“: medzera " + codeOf(found.character) + " namiesto obyčajnej medzery";
        return line + "„" + found.text + "“: neviditeľný znak " + codeOf(found.character);
    case Problem::Kind::NotALesson:
        return line + "chýba „" + std::string(FirstLine) + "“, súbor nie je lekcia";
    case Problem::Kind::NoSteps:
        return "lekcia nemá žiadny krok";
    // The wording of a bad step depends on its fault, so this kind goes on to the second switch.
    case Problem::Kind::BadStep:
        break;
    }
    const std::string step = line + "„" + found.text + "“: ";
    switch (found.step.fault) {
    case plot_steps::Step::Fault::Unknown:
        return step + "neznámy krok (kroky sú " + plot_steps::stepNames(" a ") + ")";
    case plot_steps::Step::Fault::ArgumentCount: {
        std::string usage(found.step.form->usage);
        // In Slovak words: "f2 FREKVENCIA FÁZA".
        const std::pair<std::string_view, std::string_view> names[] = {
            {"FREQUENCY", "FREKVENCIA"}, {"F1", "F1"}, {"F2", "F2"}, {"PHASE", "FÁZA"}};
        for (const auto &[english, slovak] : names) {
            // The search goes on behind the word just put in. "F1" is replaced by itself, so
            // searching from the same place would never end.
            for (std::size_t at = usage.find(english); at != std::string::npos; at = usage.find(english, at + slovak.size()))
                usage.replace(at, english.size(), slovak);
        }
        return step + "má byť „" + usage + "“";
    }
    case plot_steps::Step::Fault::OutOfRange:
        // `argument` is the index of the value that was refused, and its range tells which limits
        // to name.
        if (found.step.form->ranges[found.step.argument].of == plot_steps::Range::Of::Frequency)
            return step + "frekvencia musí byť " + std::to_string(plotting::MinFrequency) + " až " +
                   std::to_string(plotting::MaxFrequency);
        return step + "fáza musí byť celé číslo od -2147483648 do 2147483647";
    case plot_steps::Step::Fault::None:
        break;
    }
    return step;
}

// Handles the same kinds and faults as slovakMessage(); a new one needs its wording in both.
std::string englishMessage(const Problem &found)
{
    const std::string line = "line " + std::to_string(found.line);
    switch (found.kind) {
    case Problem::Kind::TooLarge:
        return "the file is larger than 1 MiB";
    case Problem::Kind::NotText:
        return line + ": not UTF-8 text";
    case Problem::Kind::ControlCharacter:
        return line + ": holds the control character " + controlName(found.character);
    case Problem::Kind::OddCharacter:
        if (found.character == 0x00A0)
            return line + " '" + found.text + "': a no-break space (U+00A0) instead of a plain space";
        if (QChar::category(found.character) == QChar::Separator_Space)
            return line + " '" + found.text + "': the space " + codeOf(found.character) + " instead of a plain space";
        return line + " '" + found.text + "': the invisible character " + codeOf(found.character);
    case Problem::Kind::NotALesson:
        return line + ": not a lesson (the first line must be '" + std::string(FirstLine) + "')";
    case Problem::Kind::NoSteps:
        return "the lesson has no steps";
    case Problem::Kind::BadStep:
        break;
    }
    const std::string step = line + " '" + found.text + "': ";
    switch (found.step.fault) {
    case plot_steps::Step::Fault::Unknown:
        return step + "unknown step (use " + plot_steps::stepNames() + ")";
    case plot_steps::Step::Fault::ArgumentCount:
        return step + "expected '" + std::string(found.step.form->usage) + "'";
    case plot_steps::Step::Fault::OutOfRange:
        if (found.step.form->ranges[found.step.argument].of == plot_steps::Range::Of::Frequency)
            return step + "the frequency must be " + std::to_string(plotting::MinFrequency) + " to " +
                   std::to_string(plotting::MaxFrequency);
        return step + "the phase must be a 32-bit whole number";
    case plot_steps::Step::Fault::None:
        break;
    }
    return step;
}

} // namespace lesson
