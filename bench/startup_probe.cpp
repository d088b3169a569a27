// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// startup-probe and bare-probe: the first starts like the program does and
// shows its window; the second, built alone from Qt Widgets, shows a bare
// 750 x 556 window with one label. Each exits as soon as the first paint of
// its window has been handled, writing "painted".
#ifndef VLNOPLET_BARE_PROBE
#include "application_setup.h"
#include "form1.h"
#endif

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <cstdio>

namespace {

class FirstPaintWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Runs once this paint and its flush to the screen are done.
            QTimer::singleShot(0, [] {
                std::puts("painted");
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
#ifdef VLNOPLET_BARE_PROBE
    QWidget window;
    window.resize(750, 556);
    new QLabel(QStringLiteral("Vlnoplet kmitov"), &window);
#else
    const ApplicationSetup setup;
    TForm1 window;
#endif
    FirstPaintWatcher watcher;
    window.installEventFilter(&watcher);
    window.show();
    return application.exec();
}
