// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Presenting the plot on a real X server (the screens set by the test's
// registration): F11 puts the plot alone on a full screen — the other
// screen when there are two — enlarged by a whole factor into sharp
// blocks, the sentence below it when there is room; a command in the window
// shows there at once; Escape or F11 in either window ends it and the
// window has the focus again.
#include "form1.h"
#include "plot_view.h"
#include "presentation_view.h"
#include "window_support.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QMenu>
#include <QProcess>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

PresentationView *presentation()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *view = qobject_cast<PresentationView *>(widget); view && view->isVisible())
            return view;
    }
    return nullptr;
}

// What the X server shows of the presentation, in its own pixels.
QImage shownOf(PresentationView *view)
{
    return view->screen()->grabWindow(view->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// How many pixels of `shown` differ from the surface enlarged `factor`
// times at `at`, and how many outside it are not white, above and below.
struct Difference {
    int picture = 0;
    int above = 0;
    int below = 0;
};

Difference compare(const QImage &shown, const QImage &surface, int factor, QPoint at)
{
    Difference difference;
    const QRect picture(at, surface.size() * factor);
    for (int y = 0; y < shown.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(shown.constScanLine(y));
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb pixel = line[x] | 0xff000000u;
            if (picture.contains(x, y))
                difference.picture +=
                    pixel != (surface.pixel((x - at.x()) / factor, (y - at.y()) / factor) | 0xff000000u);
            else if (pixel != qRgb(255, 255, 255))
                ++(y < picture.top() || (y < picture.bottom() && x < picture.left()) ? difference.above
                                                                                   : difference.below);
        }
    }
    return difference;
}

// Keys as a person presses them: through the X server, to the window that
// has its input focus.
void press(const char *keys)
{
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QString::fromLatin1(keys)}), 0);
}

QString announced(const TForm1 &form)
{
    return form.findChild<QWidget *>(QStringLiteral("announcer"))->accessibleName();
}

// The window shown and active; without a window manager it asks for the
// focus itself.
bool showActive(TForm1 &form)
{
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return false;
    form.activateWindow();
    return QTest::qWaitForWindowActive(&form);
}

void click(TForm1 &form, const char *name)
{
    auto *button = window_support::child<QPushButton>(form, name);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

} // namespace

class TestPresenting : public QObject {
    Q_OBJECT

private slots:
    void theClassSeesThePlot();
    void presentingNeverTakesTheKeyboard();
};

void TestPresenting::theClassSeesThePlot()
{
    // What the registration's screens lead to.
    const int expectedFactor = qEnvironmentVariableIntValue("PRESENT_FACTOR");
    const bool expectCaption = qEnvironmentVariableIntValue("PRESENT_CAPTION") == 1;
    QVERIFY2(expectedFactor > 0, "PRESENT_FACTOR is not set");

    QCursor::setPos(QPoint(0, 0));
    TForm1 form;
    QVERIFY(showActive(form));
    click(form, "F1");
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused);

    QTest::keyClick(focused, Qt::Key_F11);
    QTRY_VERIFY_WITH_TIMEOUT(presentation(), 5000);
    PresentationView *view = presentation();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    QScreen *expectedScreen = QGuiApplication::screens().size() > 1 && form.screen() == QGuiApplication::screens()[0]
                                  ? QGuiApplication::screens()[1]
                                  : form.screen();
    QCOMPARE(view->screen(), expectedScreen);
    QTRY_COMPARE_WITH_TIMEOUT(view->geometry(), expectedScreen->geometry(), 5000);
    QCOMPARE(view->factor(), expectedFactor);

    const QImage &surface = window_support::child<PlotView>(form, "Image1")->surface()->image();
    const QSize screenSize = expectedScreen->geometry().size();
    const QPoint at((screenSize.width() - 613 * expectedFactor) / 2, (screenSize.height() - 509 * expectedFactor) / 2);
    // The picture in blocks at the centre, white above, the sentence below
    // when there is room for it.
    Difference seen;
    QTRY_VERIFY_WITH_TIMEOUT((seen = compare(shownOf(view), surface, expectedFactor, at)).picture == 0, 5000);
    QCOMPARE(seen.above, 0);
    QCOMPARE(seen.below > 0, expectCaption);
    QCOMPARE(!view->captionLines().isEmpty(), expectCaption);
    if (expectCaption)
        QCOMPARE(view->captionLines().join(QLatin1Char(' ')), QStringLiteral("Graf: F1 (frekvencia 1)."));

    // A command in the window shows there at once, the window keeping the
    // focus for the next one.
    form.activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(form.isActiveWindow(), 5000);
    for (const char *name : {"sinus", "Vysledok", "suradnice", "sinus", "F1", "Vysledok"})
        click(form, name);
    QTRY_VERIFY_WITH_TIMEOUT((seen = compare(shownOf(view), surface, expectedFactor, at)).picture == 0, 5000);
    QCOMPARE(seen.above, 0);
    if (expectCaption) {
        // Too long for the room: cut with "…", within the screen's width.
        const QStringList lines = view->captionLines();
        QVERIFY(!lines.isEmpty());
        QVERIFY2(lines.last().endsWith(QStringLiteral("…")), qPrintable(lines.join(QLatin1Char('|'))));
        QVERIFY(lines.first().startsWith(QStringLiteral("Graf: F1 (frekvencia 1)")));
    }

    // Escape in the presentation ends it; the window has the focus back.
    QTest::keyClick(view, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!presentation(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(form.isActiveWindow(), 5000);
    QVERIFY(QApplication::focusWidget());

    // F11 in the presentation, and Escape in the window, end it too.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11);
    QTRY_VERIFY_WITH_TIMEOUT(presentation(), 5000);
    QTest::keyClick(presentation(), Qt::Key_F11);
    QTRY_VERIFY_WITH_TIMEOUT(!presentation(), 5000);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11);
    QTRY_VERIFY_WITH_TIMEOUT(presentation(), 5000);
    form.activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(form.isActiveWindow(), 5000);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!presentation(), 5000);

    // The plot menu's entry is checked while it is presented; with the
    // mouse alone the presentation's own menu ends it.
    QAction *entry = window_support::child<PlotView>(form, "Image1")->actions().at(1);
    QVERIFY(entry->text().startsWith(QStringLiteral("Prezentovať na celú obrazovku")));
    QVERIFY(!entry->isChecked());
    entry->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(presentation(), 5000);
    QVERIFY(entry->isChecked());
    QTimer::singleShot(300, [] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            QCOMPARE(menu->actions().size(), 1);
            QCOMPARE(menu->actions().first()->text(), QStringLiteral("Ukončiť prezentáciu\tEsc"));
            menu->actions().first()->trigger();
            menu->close();
        }
    });
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(20, 20), presentation()->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(presentation(), &menuEvent);
    QTRY_VERIFY_WITH_TIMEOUT(!presentation(), 5000);
    QVERIFY(!entry->isChecked());

    // Closing the window ends a presentation with it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11);
    QTRY_VERIFY_WITH_TIMEOUT(presentation(), 5000);
    form.close();
    QTRY_VERIFY_WITH_TIMEOUT(!presentation(), 5000);
}

void TestPresenting::presentingNeverTakesTheKeyboard()
{
    TForm1 form;
    QVERIFY(showActive(form));
    click(form, "F1");
    click(form, "suradnice");
    auto *f1 = window_support::child<QPushButton>(form, "F1");
    f1->setFocus();
    auto *plot = window_support::child<PlotView>(form, "Image1");

    press("F11");
    QTRY_VERIFY_WITH_TIMEOUT(presentation(), 5000);
    QVERIFY(QTest::qWaitForWindowExposed(presentation()));
    QTest::qWait(300);
    QVERIFY(form.isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), f1);
    // Each key does what it does without the presentation.
    press("ctrl+z");
    QTRY_COMPARE_WITH_TIMEOUT(form.record().entries().size(), std::size_t(1), 3000);
    QTRY_COMPARE_WITH_TIMEOUT(announced(form), QStringLiteral("Späť: súradnicové osi"), 3000);
    press("F6");
    QTRY_VERIFY_WITH_TIMEOUT(plot->hasFocus(), 3000);
    press("Right");
    QTRY_COMPARE_WITH_TIMEOUT(plot->readout(), QStringLiteral("1°: 0,02"), 3000);
    press("z");
    QTRY_COMPARE_WITH_TIMEOUT(announced(form), QStringLiteral("Zvuk sa nedá prehrať: nenašiel sa zvukový server."),
                              3000);
    QVERIFY(presentation());

    // A click gives the presentation a key: the window takes it.
    QTest::mouseClick(presentation(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    press("ctrl+y");
    QTRY_COMPARE_WITH_TIMEOUT(form.record().entries().size(), std::size_t(2), 3000);
    QKeyEvent handed(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier);
    QApplication::sendEvent(presentation(), &handed);
    QTRY_COMPARE_WITH_TIMEOUT(form.record().entries().size(), std::size_t(1), 3000);

    // Escape ends it, and the window's last control has the focus.
    press("Escape");
    QTRY_VERIFY_WITH_TIMEOUT(!presentation(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(form.isActiveWindow(), 5000);
    QCOMPARE(QApplication::focusWidget(), plot);
}

QTEST_MAIN(TestPresenting)
#include "tst_presenting.moc"
