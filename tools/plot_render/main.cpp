// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// plot-render [--] OUT.png [STEP]...: draws the steps on one fresh plot and
// writes it as PNG, without a display.
#include "render_steps.h"

#include "plot_surface.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QSaveFile>
#include <QString>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int UsageError = 2;
constexpr int WriteError = 1;

void printUsage(std::FILE *stream)
{
    std::fprintf(stream,
                 "usage: plot-render [--] OUT.png [STEP]...\n"
                 "Draws the steps in order on one fresh 613 x 509 plot and writes it to OUT.png.\n"
                 "\n"
                 "steps (each one argument, quoted):\n"
                 "%s"
                 "\n"
                 "options:\n"
                 "  -h, --help  show this help and exit\n"
                 "  --version   show the version and exit\n"
                 "  --          end the options: a following word starting with '-' is a file name\n"
                 "\n"
                 "exit status: 0 written, 1 the file could not be written, 2 bad use\n",
                 plot_render::describeSteps().c_str());
}

int refuse(const std::string &message)
{
    std::fprintf(stderr, "plot-render: %s\n", message.c_str());
    return UsageError;
}

bool endsWithPng(std::string_view name)
{
    return name.size() > 4 && name.substr(name.size() - 4) == ".png";
}

} // namespace

int main(int argc, char **argv)
{
    std::vector<std::string_view> words;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        if (!optionsEnded && word == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && (word == "--help" || word == "-h")) {
            printUsage(stdout);
            return 0;
        } else if (!optionsEnded && word == "--version") {
            std::printf("plot-render %s\n", VLNOPLET_VERSION);
            return 0;
        } else if (!optionsEnded && word.size() > 1 && word.front() == '-') {
            return refuse("unknown option '" + std::string(word) + "' (see plot-render --help)");
        } else {
            words.push_back(word);
        }
    }
    if (words.empty())
        return refuse("no output file given (usage: plot-render [--] OUT.png [STEP]...)");
    const std::string_view out = words.front();
    if (!endsWithPng(out))
        return refuse("'" + std::string(out) + "' does not end in .png: only PNG is written");

    const plot_render::ParsedSteps parsed = plot_render::parseSteps({words.begin() + 1, words.end()});
    if (!parsed.error.empty())
        return refuse(parsed.error);

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The tool reports its own errors, one line each; Qt's notes about the
    // session it runs in (no runtime folder, say) are not for its user.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "plot-render: %s\n", message.toLocal8Bit().constData());
    });
    QGuiApplication application(argc, argv);

    plotting::PlotSurface surface(QGuiApplication::palette());
    for (const plot_render::Step &step : parsed.steps)
        plot_render::runStep(surface, step);

    // Written beside the target and renamed over it at the end, so a failed
    // write leaves no partial file and any earlier one as it was.
    QSaveFile file(QString::fromLocal8Bit(out.data(), qsizetype(out.size())));
    const bool written = file.open(QIODevice::WriteOnly) && surface.image().save(&file, "PNG") && file.commit();
    if (!written) {
        const QByteArray reason = file.errorString().toLocal8Bit();
        std::fprintf(stderr, "plot-render: cannot write '%s': %s\n", std::string(out).c_str(), reason.constData());
        return WriteError;
    }
    return 0;
}
