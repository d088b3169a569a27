// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// repaint-bench [RUNS]: the time from Return on Vysledok to the plot's
// repaint done, against a bare widget's update() repaint of the same image,
// alternating; prints the medians and their ratio. Run under a display.
#include "application_setup.h"
#include "form1.h"
#include "plot_view.h"
#include "spin_edit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Notes when a widget's paint has been handled.
class PaintSeen : public QObject {
public:
    bool seen = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            seen = true;
        return QObject::eventFilter(watched, event);
    }
};

class Bare : public QWidget {
public:
    explicit Bare(const QImage &image)
        : image_(image)
    {
        setFixedSize(image.size());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.drawImage(QPoint(0, 0), image_);
    }

private:
    QImage image_;
};

// Waits for the paint, then for what follows it (the flush to the screen).
double untilPainted(PaintSeen &watch, QElapsedTimer &clock)
{
    while (!watch.seen)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return double(clock.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    const ApplicationSetup setup;
    TForm1 form;
    form.show();
    auto *result = form.findChild<QPushButton *>(QStringLiteral("Vysledok"));
    auto *phase = form.findChild<SpinEdit *>(QStringLiteral("faza"));
    auto *plot = form.findChild<PlotView *>();
    form.activateWindow();
    result->setFocus();
    Bare bare(plot->grab().toImage());
    bare.move(form.frameGeometry().topRight());
    bare.show();
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();

    PaintSeen plotPaint;
    PaintSeen barePaint;
    plot->installEventFilter(&plotPaint);
    bare.installEventFilter(&barePaint);
    std::vector<double> keyTimes;
    std::vector<double> bareTimes;
    for (int i = 0; i < runs; ++i) {
        // Each press draws another sum, so each one repaints.
        phase->setValue(i);
        QCoreApplication::processEvents();
        plotPaint.seen = false;
        QElapsedTimer clock;
        clock.start();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(result, &press);
        QCoreApplication::sendEvent(result, &release);
        keyTimes.push_back(untilPainted(plotPaint, clock));

        barePaint.seen = false;
        clock.restart();
        bare.update();
        bareTimes.push_back(untilPainted(barePaint, clock));
    }
    const double key = median(keyTimes);
    const double plain = median(bareTimes);
    std::printf("runs:                  %d\n", runs);
    std::printf("Vysledok to repainted: %.3f ms\n", key);
    std::printf("bare update repainted: %.3f ms  (ratio %.2f)\n", plain, key / plain);
    return 0;
}
