// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// startup-probe form|bare: starts like the program does, shows either the
// main window or a bare 750 x 556 window with one label, and exits as soon as
// the first paint of the window has been handled, writing "painted".
#include "form1.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <memory>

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
    if (argc != 2 || (std::strcmp(argv[1], "form") != 0 && std::strcmp(argv[1], "bare") != 0)) {
        std::fputs("usage: startup-probe form|bare\n", stderr);
        return 2;
    }
    const bool bare = std::strcmp(argv[1], "bare") == 0;
    QApplication application(argc, argv);
    std::unique_ptr<QWidget> window;
    if (bare) {
        window = std::make_unique<QWidget>();
        window->resize(750, 556);
        new QLabel(QStringLiteral("Vlnoplet kmitov"), window.get());
    } else {
        window = std::make_unique<TForm1>();
    }
    FirstPaintWatcher watcher;
    window->installEventFilter(&watcher);
    window->show();
    return application.exec();
}
