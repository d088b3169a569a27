// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Presenting the plot on a real X server (the screens set by the test's
// registration): F11 puts the plot alone on a full screen — the other
// screen when there are two, a projector beside a laptop — drawn at the
// screen's own pixels as large as its aspect allows, its digits and lines
// readable from the back, the sentence always below it, the explorer's
// cursor on it too; a command in the window shows there at once; Escape or
// F11 in either window ends it and the window has the focus again.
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
#include <QSignalSpy>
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

// The box of dark (ink) pixels of `shown` within `area`.
QRect inkIn(const QImage &shown, const QRect &area)
{
    QRect ink;
    const QRect within = area.intersected(shown.rect());
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            if (qGray(shown.pixel(x, y)) < 100)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// How many of the pixels in `area` of `shown` are of the green of F1.
int greenPixels(const QImage &shown, const QRectF &area)
{
    int count = 0;
    const QRect within = area.toAlignedRect().intersected(shown.rect());
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            const QRgb pixel = shown.pixel(x, y);
            count += qGreen(pixel) > 90 && qRed(pixel) < 90 && qBlue(pixel) < 90 ? 1 : 0;
        }
    }
    return count;
}

// The columns in `row` of the cursor's colour.
QList<int> markColumns(const QImage &shown, int row)
{
    QList<int> columns;
    for (int x = 0; x < shown.width(); ++x) {
        if ((shown.pixel(x, row) & 0xffffff) == (PresentationView::markColour().rgb() & 0xffffff))
            columns << x;
    }
    return columns;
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
    QCursor::setPos(QPoint(0, 0));
    TForm1 form;
    QVERIFY(showActive(form));
    click(form, "suradnice");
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
    const QSize screen = expectedScreen->geometry().size();

    // As large as the screen allows: 85 % of its width or of its height.
    const QRectF box = view->pictureRect();
    QVERIFY2(box.width() >= 0.85 * screen.width() || box.height() >= 0.85 * screen.height(),
             qPrintable(QStringLiteral("%1 x %2 on %3 x %4").arg(box.width()).arg(box.height())
                            .arg(screen.width()).arg(screen.height())));
    QCOMPARE(box.width() / box.height(), 613.0 / 509.0);
    // The sentence below it, in type of a 36th of the height at least.
    QCOMPARE(view->captionLines(), QStringList{QStringLiteral("Graf: súradnicové osi.")});
    QVERIFY(view->captionFont().pixelSize() * 36 >= screen.height());
    QVERIFY(view->pictureRect().bottom() < screen.height() - QFontMetricsF(view->captionFont()).lineSpacing());

    // Read off the screen: the "180" under the F1 axis is a fiftieth of the
    // screen's height tall at least, and the axis at least 3 pixels thick.
    const qreal scale = box.width() / 613;
    QImage shown;
    QTRY_VERIFY_WITH_TIMEOUT(!inkIn(shown = shownOf(view), QRect(int(box.left() + 180 * scale), int(box.top() + 68 * scale),
                                                                 int(40 * scale), screen.height() / 12))
                                  .isNull(),
                             5000);
    const int tick = int(box.left() + (10 + 180 + 0.5) * scale);
    const QRect digits = inkIn(shown, QRect(tick - int(14 * scale), int(box.top() + 60 * scale) + int(6 * scale) + 2,
                                            int(28 * scale), screen.height() / 12));
    QVERIFY2(digits.height() * 50 >= screen.height(),
             qPrintable(QStringLiteral("the digits are %1 pixels tall").arg(digits.height())));
    const QRect axis = inkIn(shown, QRect(int(box.left() + 200 * scale), int(box.top() + 55 * scale), 1, int(10 * scale)));
    QVERIFY2(axis.height() >= 3, qPrintable(QStringLiteral("the axis is %1 pixels thick").arg(axis.height())));

    // The explorer's cursor shows there too, at its degree, and its curve
    // drawn stronger.
    click(form, "F1");
    int greenBefore = 0;
    QTRY_VERIFY_WITH_TIMEOUT((greenBefore = greenPixels(shownOf(view), view->pictureRect())) > 0, 5000);
    form.activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(form.isActiveWindow(), 5000);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    PlotView *plot = window_support::child<PlotView>(form, "Image1");
    QTRY_VERIFY(plot->hasFocus());
    int greenSelected = 0;
    QTRY_VERIFY2_WITH_TIMEOUT((greenSelected = greenPixels(shownOf(view), view->pictureRect())) > greenBefore * 13 / 10,
                              qPrintable(QStringLiteral("the selected F1 has %1 green pixels, %2 before")
                                             .arg(greenSelected)
                                             .arg(greenBefore)),
                              5000);
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(plot, Qt::Key_Right, Qt::ShiftModifier);
    QTRY_VERIFY(view->mark().has_value());
    const int degree = view->mark()->degree;
    QVERIFY(degree > 0);
    // The plot has made room for the legend meanwhile.
    const QRectF now = view->pictureRect();
    const qreal nowScale = now.width() / 613;
    const int row = int(now.top() + 480 * nowScale);
    const double expectedX = now.left() + (10 + degree + 0.5) * nowScale;
    double seenX = -1;
    const auto cursorSeen = [&] {
        const QList<int> columns = markColumns(shownOf(view), row);
        seenX = columns.isEmpty() ? -1 : (columns.first() + columns.last()) / 2.0;
        return std::abs(seenX - expectedX) <= 0.01 * now.width();
    };
    QTRY_VERIFY2_WITH_TIMEOUT(cursorSeen(), qPrintable(QStringLiteral("cursor at %1, expected %2").arg(seenX).arg(expectedX)),
                              5000);
    QVERIFY(!view->mark()->readout.isEmpty());
    // Back in the window's controls, it goes from the wall too.
    QTest::keyClick(plot, Qt::Key_Tab);
    QTRY_VERIFY(!plot->hasFocus());
    QVERIFY(presentation() == view);
    QTRY_VERIFY(!view->mark().has_value());

    // A command in the window shows there at once, the window keeping the
    // focus for the next one; a long sentence is cut with "…".
    form.activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(form.isActiveWindow(), 5000);
    for (int i = 0; i < 12; ++i) {
        for (const char *name : {"sinus", "Vysledok"})
            click(form, name);
        window_support::child<SpinEdit>(form, "faza")->setValue(i + 1);
        click(form, "F1");
    }
    const QStringList lines = view->captionLines();
    QVERIFY(!lines.isEmpty());
    QVERIFY2(lines.last().endsWith(QStringLiteral("…")), qPrintable(lines.join(QLatin1Char('|'))));
    QVERIFY(lines.first().startsWith(QStringLiteral("Graf: súradnicové osi; F1 (frekvencia 1)")));
    // Every line of it below the plot and the legend, on the screen.
    qreal captionTop = view->pictureRect().bottom();
    if (view->legendRect().top() >= view->pictureRect().bottom())
        captionTop = view->legendRect().bottom();
    const qreal captionHeight = lines.size() * QFontMetricsF(view->captionFont()).lineSpacing();
    QVERIFY2(captionTop + captionHeight <= screen.height() + 0.5,
             qPrintable(QStringLiteral("%1 lines from %2 on a screen %3 high").arg(lines.size()).arg(captionTop).arg(screen.height())));
    // The legend sits beside or below the plot, never over it, and the
    // plot is still as large.
    QVERIFY(!view->legendRect().isNull());
    QVERIFY(!view->legendRect().intersects(view->pictureRect()));
    const QRectF withLegend = view->pictureRect();
    QVERIFY2(withLegend.width() >= 0.85 * screen.width() || withLegend.height() >= 0.85 * screen.height(),
             qPrintable(QStringLiteral("%1 x %2 beside the legend").arg(withLegend.width()).arg(withLegend.height())));
    QVERIFY(view->legendRect().bottom() < screen.height() && view->legendRect().right() <= screen.width());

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

    // Escape ends it, and the window's last control has the focus; the
    // plot is not told again, at most the value at the cursor.
    QSignalSpy spoken(plot, &PlotView::spoken);
    press("Escape");
    QTRY_VERIFY_WITH_TIMEOUT(!presentation(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(form.isActiveWindow(), 5000);
    QCOMPARE(QApplication::focusWidget(), plot);
    QTest::qWait(500);
    for (const QList<QVariant> &said : std::as_const(spoken))
        QVERIFY2(!said.value(0).toString().contains(QLatin1String("krivk")), qPrintable(said.value(0).toString()));
}

QTEST_MAIN(TestPresenting)
#include "tst_presenting.moc"
