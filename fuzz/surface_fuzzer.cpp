// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs arbitrary sequences of drawing operations, with any int coordinates,
// on one plot surface; the sanitizers catch any write outside its pixels.
// The process keeps one surface and restarts it for each input, so an input
// is not charged with allocating and first touching 1.2 MB of pixels.
#include "colors.h"
#include "plot_surface.h"

#include <QGuiApplication>
#include <QString>

#include <array>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::size_t MaxOperations = 64;

constexpr std::array Colors{plotting::clBlack, plotting::clGreen, plotting::clNavy, plotting::clBlue,
                            plotting::clRed,   plotting::clWhite, plotting::clBtnFace, plotting::clWindowText};

constexpr std::array Edges{INT_MIN, INT_MIN + 1, -1000000, -2, -1, 0, 1, 5, 10, 60, 200, 380,
                           508, 509, 510, 610, 612, 613, 614, 1000000, INT_MAX - 1, INT_MAX};

struct Reader {
    const std::uint8_t *data;
    std::size_t size;

    bool empty() const { return size == 0; }

    std::uint8_t byte()
    {
        if (size == 0)
            return 0;
        --size;
        return *data++;
    }

    // Mostly coordinates near the plot and its edges, sometimes any int.
    int coordinate()
    {
        const std::uint8_t kind = byte();
        switch (kind % 4) {
        case 0: {
            std::uint32_t bits = 0;
            for (int i = 0; i < 4; ++i)
                bits = (bits << 8) | byte();
            return static_cast<int>(bits);
        }
        case 1:
            return int(byte()) * 3 - 20;
        case 2:
            return Edges[byte() % Edges.size()];
        default:
            return int(std::int8_t(byte())) + (kind >> 2) * 10;
        }
    }
};

plotting::PlotSurface &sharedSurface()
{
    // Lives until the process ends, like the application.
    static auto *shared = new plotting::PlotSurface(QGuiApplication::palette());
    return *shared;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Lives until the process ends: Qt cannot be torn down from exit handlers.
    static QGuiApplication *application = new QGuiApplication(*argc, *argv);
    Q_UNUSED(application);
    // Loads the fonts once, before the inputs, so that no input is charged
    // with fontconfig's one-time set-up.
    sharedSurface().textOut(0, 0, QStringLiteral("0"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Reader input{data, size};
    plotting::PlotSurface &surface = sharedSurface();
    surface.restart();
    const std::uint8_t *pixels = surface.image().constBits();
    for (std::size_t step = 0; step < MaxOperations && !input.empty(); ++step) {
        switch (input.byte() % 7) {
        case 0:
            surface.setPenWidth(1 + (input.byte() & 1));
            break;
        case 1:
            surface.setPenColor(Colors[input.byte() % Colors.size()]);
            break;
        case 2:
            surface.setFontColor(Colors[input.byte() % Colors.size()]);
            break;
        case 3: {
            const int x = input.coordinate();
            surface.moveTo(x, input.coordinate());
            break;
        }
        case 4: {
            const int x = input.coordinate();
            surface.lineTo(x, input.coordinate());
            break;
        }
        case 5: {
            const int x1 = input.coordinate();
            const int y1 = input.coordinate();
            const int x2 = input.coordinate();
            surface.rectangle(x1, y1, x2, input.coordinate());
            break;
        }
        default: {
            const int x = input.coordinate();
            const int y = input.coordinate();
            surface.textOut(x, y, QString::number(int(input.byte()) * 30));
            break;
        }
        }
    }
    // The surface kept its one buffer and its size.
    if (surface.image().constBits() != pixels || surface.size() != plotting::SurfaceSize) {
        std::fputs("the surface's buffer changed\n", stderr);
        std::abort();
    }
    return 0;
}
