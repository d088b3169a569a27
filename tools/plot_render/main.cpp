// plot-render OUT.png STEP...: draws the steps on one fresh plot and writes
// it as PNG, without a display.
#include "render_steps.h"

#include "axes_and_clearing.h"
#include "curves.h"
#include "plot_surface.h"

#include <QGuiApplication>
#include <QString>

#include <cstdio>
#include <type_traits>

namespace {

constexpr int UsageError = 2;
constexpr int WriteError = 1;

void run(plotting::PlotSurface &surface, const plot_render::Step &step)
{
    std::visit(
        [&surface](const auto &s) {
            using Kind = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<Kind, plot_render::F1Step>)
                plotting::drawF1Curve(surface, s.f1);
            else if constexpr (std::is_same_v<Kind, plot_render::F2Step>)
                plotting::drawF2Curve(surface, s.f2, s.phase);
            else if constexpr (std::is_same_v<Kind, plot_render::ResultStep>)
                plotting::drawResultCurve(surface, s.f1, s.f2, s.phase);
            else if constexpr (std::is_same_v<Kind, plot_render::AxesStep>)
                plotting::drawAxes(surface);
            else
                plotting::clearPlot(surface);
        },
        step);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fputs("usage: plot-render OUT.png [STEP...]\n"
                   "steps: 'f1 F1', 'f2 F2 PHASE', 'res F1 F2 PHASE', axes, clear\n",
                   stderr);
        return UsageError;
    }
    std::vector<std::string_view> arguments(argv + 2, argv + argc);
    const plot_render::ParsedSteps parsed = plot_render::parseSteps(arguments);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "plot-render: %s\n", parsed.error.c_str());
        return UsageError;
    }

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    plotting::PlotSurface surface(QGuiApplication::palette());
    for (const plot_render::Step &step : parsed.steps)
        run(surface, step);

    const QString path = QString::fromLocal8Bit(argv[1]);
    if (!surface.image().save(path, "PNG")) {
        std::fprintf(stderr, "plot-render: cannot write %s\n", argv[1]);
        return WriteError;
    }
    return 0;
}
