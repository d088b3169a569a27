// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// plot-render [--] OUT.png [STEP]... or plot-render --lesson FILE OUT.png:
// draws the steps on one fresh plot and writes it as PNG, without a display.
#include "file_saving.h"
#include "lesson.h"
#include "lesson_file.h"
#include "picture_output.h"
#include "plot_record.h"
#include "plot_steps.h"
#include "plot_surface.h"

#include <QByteArray>
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QString>
#include <QStringDecoder>

#include <algorithm>
#include <optional>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int UsageError = 2;
constexpr int WriteError = 1;

void printUsage()
{
    std::printf("usage: plot-render [--] OUT.png [STEP]...\n"
                "       plot-render --lesson FILE OUT.png\n"
                "Draws the steps in order on one fresh 613 x 509 plot and writes it to OUT.png.\n"
                "A lesson file holds the steps one a line after the line '%s'\n"
                "(a PNG saved by the program holds its own).\n"
                "\n"
                "steps (each one argument, quoted):\n"
                "%s"
                "\n"
                "options:\n"
                "  -h, --help     show this help and exit\n"
                "  --version      show the version and exit\n"
                "  --lesson FILE  draw the steps of a lesson file\n"
                "  --             end the options: a following word starting with '-' is a file name\n"
                "\n"
                "exit status: 0 written, 1 the file could not be written, 2 bad use or a bad lesson\n",
                std::string(lesson::FirstLine).c_str(), plot_steps::describeSteps().c_str());
}

bool isUtf8(std::string_view text)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder.decode(QByteArrayView(text.data(), qsizetype(text.size())));
    return !decoder.hasError();
}

// The text with every control character, and every byte that is not part
// of valid UTF-8, written as an escape, so that a message stays one line.
std::string printable(std::string_view text)
{
    std::string shown;
    const bool valid = isUtf8(text);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        char escape[8];
        if (byte == '\n') {
            shown += "\\n";
        } else if (byte == '\t') {
            shown += "\\t";
        } else if (byte < 0x20 || byte == 0x7f || (byte >= 0x80 && !valid)) {
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            shown += escape;
        } else {
            shown += c;
        }
    }
    return shown;
}

int refuse(const std::string &message)
{
    std::fprintf(stderr, "plot-render: %s\n", message.c_str());
    return UsageError;
}

// PNG in any case of letters, as the window saves it; no extension is
// refused here, where nothing is asked.
bool endsWithPng(const QString &name)
{
    const std::optional<QString> png = picture_output::pngFileName(name);
    return png && *png == name;
}

} // namespace

int main(int argc, char **argv)
{
    std::vector<std::string_view> raw(argv + 1, argv + argc);
    for (const std::string_view argument : raw) {
        if (!isUtf8(argument))
            return refuse("'" + printable(argument) + "' is not valid UTF-8");
    }
    QStringList arguments{QStringLiteral("plot-render")};
    for (const std::string_view argument : raw)
        arguments << QString::fromUtf8(argument.data(), qsizetype(argument.size()));

    QCommandLineParser parser;
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version(QStringLiteral("version"), QString());
    const QCommandLineOption lessonOption(QStringLiteral("lesson"), QString(), QStringLiteral("FILE"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(lessonOption);
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    if (!parser.parse(arguments)) {
        // The one option with a value, given none.
        if (parser.unknownOptionNames().isEmpty())
            return refuse("--lesson needs a file (usage: plot-render --lesson FILE OUT.png)");
        // Named as it was typed, dashes and all.
        const QString name = parser.unknownOptionNames().value(0);
        const auto typed = std::find_if(raw.begin(), raw.end(), [&name](std::string_view word) {
            return word.starts_with('-') && QString::fromUtf8(word.data(), qsizetype(word.size())).endsWith(name);
        });
        const std::string word = typed != raw.end() ? std::string(*typed) : name.toStdString();
        return refuse("unknown option '" + printable(word) + "' (see plot-render --help)");
    }
    if (parser.isSet(help)) {
        printUsage();
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("plot-render %s\n", VLNOPLET_VERSION);
        return 0;
    }
    const QStringList words = parser.positionalArguments();
    if (words.isEmpty())
        return refuse("no output file given (usage: plot-render [--] OUT.png [STEP]...)");
    const std::string out = words.front().toStdString();
    if (!endsWithPng(words.front()))
        return refuse("'" + printable(out) + "' does not end in .png: only PNG is written");

    std::vector<plotting::Command> steps;
    if (parser.isSet(lessonOption)) {
        if (parser.values(lessonOption).size() > 1)
            return refuse("--lesson is given more than once: one lesson is drawn at a time");
        if (words.size() > 1)
            return refuse("a lesson's steps come from its file: no steps after OUT.png");
        const QString file = parser.value(lessonOption);
        const lesson_file::Opened opened = lesson_file::open(file);
        if (!opened.ok())
            return refuse("'" + printable(file.toStdString()) + "': " + printable(opened.englishMessage()));
        steps = opened.lesson.steps;
    } else {
        std::vector<std::string> stepTexts;
        for (qsizetype i = 1; i < words.size(); ++i)
            stepTexts.push_back(words[i].toStdString());
        const plot_steps::ParsedSteps parsed = plot_steps::parseSteps({stepTexts.begin(), stepTexts.end()});
        if (!parsed.error.empty())
            return refuse(printable(parsed.error));
        steps = parsed.steps;
    }

#ifndef Q_OS_WIN
    // No display is needed. On Windows the system's own platform is used,
    // which opens no window either, and has the system's fonts for the
    // labels (the offscreen one finds none there).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    // The tool reports its own errors, one line each; Qt's notes about the
    // session it runs in (no runtime folder, say) are not for its user.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "plot-render: %s\n", printable(message.toStdString()).c_str());
    });
    QGuiApplication application(argc, argv);

    plotting::PlotSurface surface(QGuiApplication::palette());
    PlotRecord record;
    std::vector<plotting::Command> sinceClearing;
    for (const plotting::Command &step : steps) {
        plotting::draw(surface, step);
        record.add(step, surface.state());
        if (step.kind == plotting::Command::Kind::Clearing)
            sinceClearing.clear();
        else
            sinceClearing.push_back(step);
    }

    // Written as the window saves it: with the description of what it
    // shows and the lesson that draws it again.
    const QByteArray lessonText =
        sinceClearing.empty() ? QByteArray() : QByteArray::fromStdString(lesson::write(sinceClearing));
    const QByteArray png =
        picture_output::pngBytes(surface.image(), QString::fromStdString(record.sentence()), lessonText);
    if (png.isEmpty()) {
        std::fprintf(stderr, "plot-render: the picture could not be made\n");
        return WriteError;
    }
    const file_saving::Outcome outcome = file_saving::saveWhole(png, words.front());
    if (!outcome.saved()) {
        const std::string reason = printable(file_saving::englishReasonOf(outcome));
        std::fprintf(stderr, "plot-render: cannot write '%s': %s\n", printable(out).c_str(), reason.c_str());
        return WriteError;
    }
    return 0;
}
