// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs on a real X server at a higher density (QT_SCALE_FACTOR, set by the
// test's registration): the window scales, the picture itself stays
// plot-render's pixel for pixel, and the screen shows it sharp — at a whole
// scale each pixel a block of the screen's pixels, at a fractional one every
// stroke with the same ink wherever it is, digits included.
#include "form1.h"
#include "plot_view.h"
#include "rendered_by_tool.h"
#include "window_support.h"

#include "plot_geometry.h"
#include "plot_surface.h"

#include <QCursor>
#include <QGuiApplication>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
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

// How much of a stroke's colour a screen pixel holds, against white: 0 for
// white, 1 for the colour itself, measured in the channel where the colour
// is darkest.
double inkOf(QRgb screen, QRgb colour)
{
    const int channels[3][2] = {{qRed(screen), qRed(colour)},
                                {qGreen(screen), qGreen(colour)},
                                {qBlue(screen), qBlue(colour)}};
    int best = 0;
    for (int c = 1; c < 3; ++c) {
        if (channels[c][1] < channels[best][1])
            best = c;
    }
    return (255.0 - channels[best][0]) / (255.0 - channels[best][1]);
}

struct Stroke {
    QPoint at;      // first surface pixel
    int width;      // 1 or 2 surface pixels
    bool vertical;  // the stroke runs up and down, its width across a row
    QRgb colour;
};

// Strokes one or two pixels wide, of one colour, with two white pixels on
// each side, running on for a pixel before and after: the places where the
// ink across the stroke can be measured on screen.
QList<Stroke> strokes(const QImage &surface)
{
    const QRgb white = qRgb(255, 255, 255);
    QList<Stroke> found;
    for (const bool vertical : {true, false}) {
        const int along = vertical ? surface.height() : surface.width();
        const int across = vertical ? surface.width() : surface.height();
        const auto pixel = [&](int a, int b) {
            return (vertical ? surface.pixel(b, a) : surface.pixel(a, b)) | 0xff000000u;
        };
        for (int a = 1; a + 1 < along; ++a) {
            for (int b = 2; b + 5 < across; ++b) {
                for (const int width : {1, 2}) {
                    const QRgb colour = pixel(a, b);
                    bool fits = colour != white;
                    for (int d = -1; d <= 1 && fits; ++d) {
                        for (int k = -2; k < width + 2 && fits; ++k) {
                            const bool inside = k >= 0 && k < width;
                            fits = pixel(a + d, b + k) == (inside ? colour : white);
                        }
                    }
                    if (fits)
                        found.append({vertical ? QPoint(b, a) : QPoint(a, b), width, vertical, colour});
                }
            }
        }
    }
    return found;
}

using rendered_by_tool::rendered;

} // namespace

class TestHighDensity : public QObject {
    Q_OBJECT

private slots:
    void plotStaysSharp();
};

void TestHighDensity::plotStaysSharp()
{
    const double scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
    QVERIFY2(scale > 1, "run with QT_SCALE_FACTOR above 1");

    // The pointer away from the plot, whose readout follows it.
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.windowHandle()->devicePixelRatio(), scale);

    for (const char *name : {"suradnice", "F1", "sinus", "Vysledok", "suradnice"}) {
        auto *button = window_support::child<QPushButton>(form, name);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    }
    auto *plot = window_support::child<PlotView>(form, "Image1");
    // Layout stays in design pixels; the surface keeps its own size and is
    // the same picture at every scale.
    QCOMPARE(plot->geometry(), QRect(112, 4, 613, 509));
    QCOMPARE(window_support::child<QPushButton>(form, "F1")->geometry(), QRect(4, 48, 37, 29));
    const QImage &surface = plot->surface()->image();
    QCOMPARE(surface, rendered({QStringLiteral("axes"), QStringLiteral("f1 1"), QStringLiteral("f2 1 0"),
                                QStringLiteral("res 1 1 0"), QStringLiteral("axes")}));

    // What the X server shows, in its own pixels.
    const QPoint origin(qRound(plot->x() * scale), qRound(plot->y() * scale));
    const QSize size(int(std::ceil(613 * scale)) - 1, int(std::ceil(509 * scale)) - 1);
    const auto grab = [&] {
        return form.windowHandle()->screen()->grabWindow(form.winId()).toImage().convertToFormat(
            QImage::Format_RGB32).copy(QRect(origin, size));
    };
    QTRY_VERIFY_WITH_TIMEOUT(grab().pixel(int(300 * scale), int(plotting::F1Axis * scale)) != qRgb(255, 255, 255), 5000);
    // The last command's frame: painted now, and on the server before the
    // grab, which asks it over the same connection.
    plot->repaint();
    const QImage shown = grab();
    if (!qEnvironmentVariableIsEmpty("HIGH_DENSITY_SHOT"))
        shown.save(qEnvironmentVariable("HIGH_DENSITY_SHOT"));

    if (scale == std::round(scale)) {
        // Each screen pixel shows the one surface pixel beneath it.
        int mismatches = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const auto sx = covering(x, scale, surface.width());
                const auto sy = covering(y, scale, surface.height());
                QCOMPARE(sx.size(), std::size_t(1));
                mismatches += shown.pixel(x, y) != surface.pixel(*sx.begin(), *sy.begin());
            }
        }
        QCOMPARE(mismatches, 0);
        return;
    }

    // Across each stroke the screen holds the ink of its width times the
    // scale, wherever it lies against the screen's pixels.
    const QList<Stroke> measured = strokes(surface);
    int digits = 0;
    double worst = 0;
    QString where;
    for (const Stroke &stroke : measured) {
        const int start = stroke.vertical ? stroke.at.x() : stroke.at.y();
        const int line = stroke.vertical ? stroke.at.y() : stroke.at.x();
        // The screen line through the middle of the stroke's surface line,
        // and the screen pixels lying wholly within two pixels of it.
        const int screenLine = int(std::floor((line + 0.5) * scale));
        const int first = int(std::ceil((start - 2) * scale));
        const int last = int(std::floor((start + stroke.width + 2) * scale)) - 1;
        double ink = 0;
        for (int k = first; k <= last; ++k) {
            const QPoint p = stroke.vertical ? QPoint(k, screenLine) : QPoint(screenLine, k);
            if (!shown.rect().contains(p))
                continue;
            ink += inkOf(shown.pixel(p), stroke.colour);
        }
        const double off = std::abs(ink - stroke.width * scale);
        if (off > worst) {
            worst = off;
            where = QStringLiteral("%1-pixel %2 stroke at (%3, %4): ink %5, not %6")
                        .arg(stroke.width)
                        .arg(stroke.vertical ? QStringLiteral("upright") : QStringLiteral("level"))
                        .arg(stroke.at.x())
                        .arg(stroke.at.y())
                        .arg(ink)
                        .arg(stroke.width * scale);
        }
        // The axis labels sit in the rows below the bands' axes.
        digits += stroke.colour == qRgb(0, 0, 0) && stroke.vertical && stroke.at.x() > 12;
    }
    qInfo("%lld strokes measured, %d of them black and upright; the worst is %s", qint64(measured.size()), digits,
          where.isEmpty() ? "exact" : qPrintable(where));
    QVERIFY(measured.size() > 500);
    QVERIFY(digits > 50);
    QVERIFY2(worst < 0.05, qPrintable(where));
}

QTEST_MAIN(TestHighDensity)
#include "tst_high_density.moc"
