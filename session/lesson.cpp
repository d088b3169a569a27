// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson.h"

#include "plot_geometry.h"

#include <QByteArrayView>
#include <QStringDecoder>

#include <algorithm>

namespace lesson {

namespace {

// Turns the bytes of a lesson into plotting commands, writes commands back in the same form, and
// words a failure in Slovak or English. Reading checks the size, then line by line the encoding,
// the first line and the steps; it stops at the first failure and returns a Problem with no steps.
// The two message functions work from that Problem alone, so the line, text and parsed step must
// be stored in it before the input goes away.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
// A line shown in a message is cut to this many bytes (at a character).
constexpr std::size_t ShownBytes = 60;

bool isUtf8(std::string_view text)
{
    // Stateless makes a character cut off at the end of the text an error, instead of being held
    // back for a next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode() converts lazily: only making the QString runs it, so hasError() must come after.
    const QString decoded = decoder.decode(QByteArrayView(text.data(), qsizetype(text.size())));
    return !decoder.hasError();
}

// Text a person wrote: no control characters but the tab.
bool isPlainText(std::string_view line)
{
    // Where char is signed, the bytes of "č" are negative and would pass as below 0x20; hence the
    // cast.
    return std::none_of(line.begin(), line.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && byte != '\t') || byte == 0x7f;
    });
}

std::string_view trimmed(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(" \t");
    // An all-blank text has to leave here, as substr() throws for a start of npos.
    if (start == std::string_view::npos)
        return {};
    const std::size_t end = text.find_last_not_of(" \t");
    return text.substr(start, end - start + 1);
}

std::string shown(std::string_view line)
{
    std::string text(trimmed(line));
    if (text.size() <= ShownBytes)
        return text;
    // If "á" takes bytes 59 and 60, text[60] is a continuation byte, so the cut moves back to 59
    // and the whole character goes.
    std::size_t cut = ShownBytes;
    // Not inside a character: continuation bytes are 10xxxxxx.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return text.substr(0, cut) + "…";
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
    // Exactly 1048576 bytes still pass. Both messages spell the limit out as 1 MiB, so they must
    // change along with MaxBytes.
    if (bytes.size() > MaxBytes) {
        result.problem = problem(Problem::Kind::TooLarge, 0);
        return result;
    }
    if (bytes.starts_with(ByteOrderMark))
        bytes.remove_prefix(ByteOrderMark.size());
    // One check covers a good file; only when it fails is each line checked, to find its number.
    // Splitting at '\n' is sound because that byte never occurs inside a UTF-8 character.
    const bool utf8 = isUtf8(bytes);
    int number = 0;
    std::size_t position = 0;
    while (position < bytes.size() || number == 0) {
        // Without a final newline find() gives npos, and min() ends the line at the last byte;
        // position then lies past the end and stops the loop.
        const std::size_t end = std::min(bytes.find('\n', position), bytes.size());
        std::string_view line = bytes.substr(position, end - position);
        position = end + 1;
        ++number;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if ((!utf8 && !isUtf8(line)) || !isPlainText(line)) {
            result.problem = problem(number == 1 ? Problem::Kind::NotALesson : Problem::Kind::NotText, number);
            result.steps.clear();
            return result;
        }
        // This must precede the comment cut: FirstLine itself starts with "#" and would be skipped
        // as a comment.
        if (number == 1) {
            if (line != FirstLine) {
                result.problem = problem(Problem::Kind::NotALesson, 1);
                return result;
            }
            continue;
        }
        // A comment runs from "#" to the line's end.
        const std::string_view step = trimmed(line.substr(0, line.find('#')));
        if (step.empty())
            continue;
        const plot_steps::Step parsed = plot_steps::parseStep(step);
        if (!parsed.ok()) {
            // The comment is left out of the message: "f1 25 # high" is quoted as "f1 25".
            result.problem = problem(Problem::Kind::BadStep, number, line.substr(0, line.find('#')));
            result.problem->step = parsed;
            // The step's words point into the file; what the message needs
            // is kept in `text`.
            result.problem->step.word = {};
            result.steps.clear();
            return result;
        }
        result.steps.push_back(parsed.command);
    }
    if (result.steps.empty())
        result.problem = problem(Problem::Kind::NoSteps, 0);
    return result;
}

// Each comment must be a single line: only its start gets the "# " that keeps read() from taking
// it for a step. With no steps, the result is one that read() refuses.
std::string write(const std::vector<plotting::Command> &steps, const std::vector<std::string> &comments)
{
    std::string text(FirstLine);
    text += '\n';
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
    case Problem::Kind::NotALesson:
        return line + "chýba „" + std::string(FirstLine) + "“, súbor nie je lekcia";
    case Problem::Kind::NoSteps:
        return "lekcia nemá žiadny krok";
    case Problem::Kind::BadStep:
        break;
    }
    const std::string step = line + "„" + found.text + "“: ";
    switch (found.step.fault) {
    case plot_steps::Step::Fault::Unknown:
        return step + "neznámy krok (kroky sú " + plot_steps::stepNames(" a ") + ")";
    case plot_steps::Step::Fault::ArgumentCount: {
        // A copy, since the words are replaced in place.
        std::string usage(found.step.form->usage);
        // In Slovak words: "f2 FREKVENCIA FÁZA".
        const std::pair<std::string_view, std::string_view> names[] = {
            {"FREQUENCY", "FREKVENCIA"}, {"F1", "F1"}, {"F2", "F2"}, {"PHASE", "FÁZA"}};
        for (const auto &[english, slovak] : names) {
            // The search resumes after the replacement; "F1" becomes "F1", so starting again at
            // the same place would never end.
            for (std::size_t at = usage.find(english); at != std::string::npos; at = usage.find(english, at + slovak.size()))
                usage.replace(at, english.size(), slovak);
        }
        return step + "má byť „" + usage + "“";
    }
    case plot_steps::Step::Fault::OutOfRange:
        // The form and the argument's index come from the parser; the range's kind picks the
        // wording, and whatever is not a frequency is described as a phase.
        if (found.step.form->ranges[found.step.argument].of == plot_steps::Range::Of::Frequency)
            return step + "frekvencia musí byť " + std::to_string(plotting::MinFrequency) + " až " +
                   std::to_string(plotting::MaxFrequency);
        return step + "fáza musí byť celé číslo od -2147483648 do 2147483647";
    case plot_steps::Step::Fault::None:
        break;
    }
    return step;
}

// Takes the same branches as slovakMessage(), so a new kind or fault needs wording in both; the
// form's usage is already in English and goes in unchanged.
std::string englishMessage(const Problem &found)
{
    const std::string line = "line " + std::to_string(found.line);
    switch (found.kind) {
    case Problem::Kind::TooLarge:
        return "the file is larger than 1 MiB";
    case Problem::Kind::NotText:
        return line + ": not UTF-8 text";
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
