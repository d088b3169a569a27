// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs on a screen of higher density (set through QT_SCALE_FACTOR by the
// test's registration): the window scales, and every pixel of the plot is
// shown as a sharp block of the screen's pixels.
#include "form1.h"
#include "plot_view.h"
#include "window_support.h"

#include "plot_surface.h"

#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <cmath>
#include <set>

namespace {

// The surface pixels under screen pixel `screen`: one at a whole scale, two
// where a surface pixel's edge crosses it.
std::set<int> covering(int screen, double scale, int size)
{
    const int first = int(std::floor(screen / scale));
    const int last = int(std::floor((screen + 1) / scale - 1e-9));
    return {std::min(first, size - 1), std::min(last, size - 1)};
}

} // namespace

class TestHighDensity : public QObject {
    Q_OBJECT

private slots:
    void plotPixelsStaySharp();
};

void TestHighDensity::plotPixelsStaySharp()
{
    const double scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
    QVERIFY2(scale > 1, "run with QT_SCALE_FACTOR above 1");

    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(form.windowHandle()->devicePixelRatio(), scale);

    for (const char *name : {"F1", "sinus", "Vysledok", "suradnice"}) {
        auto *button = window_support::child<QPushButton>(form, name);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    }
    auto *plot = window_support::child<PlotView>(form, "Image1");
    // Layout stays in design pixels; the surface keeps its own size.
    QCOMPARE(plot->geometry(), QRect(112, 4, 613, 509));
    QCOMPARE(window_support::child<QPushButton>(form, "F1")->geometry(), QRect(4, 48, 37, 29));
    const QImage &surface = plot->surface()->image();
    QCOMPARE(surface.size(), QSize(613, 509));

    const QImage shown = plot->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.width(), qRound(613 * scale));
    QCOMPARE(shown.height(), qRound(509 * scale));

    std::set<QRgb> surfaceColours;
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x)
            surfaceColours.insert(surface.pixel(x, y));
    }
    int mismatches = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb pixel = shown.pixel(x, y);
            // No blurred, in-between colour anywhere.
            if (!surfaceColours.count(pixel))
                QFAIL(qPrintable(QStringLiteral("screen pixel (%1, %2) is a blend").arg(x).arg(y)));
            // Each screen pixel shows one of the surface pixels it lies over;
            // at a whole scale that is exactly one, so blocks are exact.
            bool fromBeneath = false;
            for (const int sourceX : covering(x, scale, surface.width())) {
                for (const int sourceY : covering(y, scale, surface.height()))
                    fromBeneath = fromBeneath || pixel == surface.pixel(sourceX, sourceY);
            }
            mismatches += !fromBeneath;
        }
    }
    QCOMPARE(mismatches, 0);
}

QTEST_MAIN(TestHighDensity)
#include "tst_high_density.moc"
