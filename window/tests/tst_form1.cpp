// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1.h"
#include "plot_view.h"
#include "spin_edit.h"
#include "window_support.h"

#include "axes_and_clearing.h"
#include "curves.h"
#include "plot_surface.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

using namespace pixel_facts;

using window_support::child;

using window_support::Window;

// The reference that pictures are compared with: a blank surface in the application's colours, to
// which a test applies the same plotting commands as the buttons it clicked. It reads the palette
// on each call, so it needs the application object to exist and belongs inside a test body.
plotting::PlotSurface freshSurface()
{
    return plotting::PlotSurface(QGuiApplication::palette());
}

} // namespace

// Drives the whole form the way a user would, through clicks and typed text, and checks the
// picture, the field texts and the accessibility tree. Each test builds its own Window, so neither
// drawings nor field texts carry over from one to the next. Qt Test takes the private slots as
// tests and calls a slot ending in _data first, to supply the rows its namesake fetches.
class TestForm1 : public QObject {
    Q_OBJECT

private slots:
    void windowHasItsCaptionSizeAndFont();
    void controlsSitWhereTheyBelong_data();
    void controlsSitWhereTheyBelong();
    void captionsHaveTheirFontsAndColours();
    void onlyTheF2ButtonHasAHint();
    void tabVisitsTheControlsInOrder();
    void startsWithAWhitePlotAndDefaults();

    void eachButtonDrawsItsCommand_data();
    void eachButtonDrawsItsCommand();
    void buttonsReadTheirFieldsAndTheScreenShowsTheResult_data();
    void buttonsReadTheirFieldsAndTheScreenShowsTheResult();
    void labelCaptionsFitWhole();
    void frequencyTwoDrawsTwoPeriodsPer360Pixels();
    void typing25ClampsTo20BeforeDrawing();
    void anEmptiedFieldDrawsWithOne();
    void phaseIsUsedAsTyped();
    void phaseBeyond32BitsReadsZero();
    void arrowKeysStepWithinTheRange();
    void enterInAFieldPressesNothing();
    void curvesPileUpUntilCleared();
    void resizingMovesNothingAndClearingStillWhitensAll();
    void everyControlHasItsAccessibleNameAndRole();
    void aFieldsAccessibleValueIsTheTextItShows_data();
    void aFieldsAccessibleValueIsTheTextItShows();
    void screenReadersFindEveryControl();
    void koniecClosesTheWindow();
};

void TestForm1::windowHasItsCaptionSizeAndFont()
{
    Window window;
    QCOMPARE(window.form->windowTitle(), QStringLiteral("Vlnoplet kmitov"));
    QCOMPARE(window.form->size(), QSize(742, 525));
    // Asked for at (6, 8) on the screen; the frame is the window manager's.
    QCOMPARE(window.form->pos(), QPoint(6, 8));
    // What is compared above is what the form asks for; once shown, a window manager may place it
    // elsewhere. The icon is polled for below because it need not be there as soon as the window
    // appears.
    QVERIFY(window.show());
    QTRY_VERIFY(!window.form->windowIcon().isNull());
    QCOMPARE(window.form->windowIcon().availableSizes(), QList<QSize>{QSize(64, 64)});
    QCOMPARE(window.form->font().pixelSize(), 11);
    QVERIFY(window.form->palette().color(QPalette::Window) == QApplication::palette().color(QPalette::Button));
    const Qt::WindowFlags flags = window.form->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowMaximizeButtonHint);
    // A window of fixed size would have its own width, 742, as its maximum; a huge maximum means
    // the user can still enlarge it.
    QVERIFY(window.form->maximumSize().width() > 10000);
    // The focused control is marked from the start, for keyboard users.
    QVERIFY(window.form->testAttribute(Qt::WA_KeyboardFocusChange));
    // Every control lies inside the client area.
    for (const QWidget *child : window.form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        QVERIFY2(window.form->rect().contains(child->geometry()), qPrintable(child->objectName()));
}

void TestForm1::controlsSitWhereTheyBelong_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");

    // One row per expected control, named after it, so a failure tells which control is wrong. The
    // plot has no caption, hence its empty text.
    for (const window_support::ExpectedControl &control : window_support::expectedControls())
        QTest::newRow(qPrintable(control.name)) << control.name << control.className << control.geometry
                                                << (control.className == QLatin1String("PlotView") ? QString()
                                                                                                    : control.text);
}

// The checks on place and class hold for every row; the casts then pick those that suit the kind
// of control. A plot matches none of the casts, so its text column is never compared.
void TestForm1::controlsSitWhereTheyBelong()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    Window window;
    const QWidget *widget = child<QWidget>(*window.form, qPrintable(name));
    QVERIFY(widget);
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
    // Width is the one measure allowed to differ, and only upwards, since the width of a text
    // depends on the font in use. Other controls must match their rectangle exactly.
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        // A label may grow to fit its text but never moves.
        QCOMPARE(widget->pos(), geometry.topLeft());
        QCOMPARE(widget->height(), geometry.height());
        QVERIFY(widget->width() >= geometry.width());
        QCOMPARE(label->text(), text);
    } else {
        QCOMPARE(widget->geometry(), geometry);
    }
    if (const auto *button = qobject_cast<const QPushButton *>(widget)) {
        QCOMPARE(button->text(), text);
        // In a button's text Qt takes '&' as the mark of a keyboard mnemonic. The two checks after
        // it make sure that Enter pressed elsewhere in the form cannot trigger this button.
        QVERIFY(!button->text().contains(QLatin1Char('&')));
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
    }
    // The cast to SpinEdit matters: text() is not virtual, and through a QAbstractSpinBox pointer
    // the displayed text would be compared instead of the stored one.
    if (const auto *field = qobject_cast<const SpinEdit *>(widget))
        QCOMPARE(field->text(), text);
}

void TestForm1::captionsHaveTheirFontsAndColours()
{
    Window window;
    const QPushButton *f1 = child<QPushButton>(*window.form, "F1");
    const QPushButton *sinus = child<QPushButton>(*window.form, "sinus");
    QVERIFY(f1->font().bold());
    QVERIFY(sinus->font().bold());
    QCOMPARE(f1->palette().color(QPalette::ButtonText), QColor(0, 0, 128));
    QCOMPARE(sinus->palette().color(QPalette::ButtonText), QColor(0, 128, 0));
    // The counterpart to the two coloured captions: a button that must keep the application's text
    // colour and the form's font family, so styling meant for F1 and sinus has not spread to it.
    const QPushButton *plain = child<QPushButton>(*window.form, "Vysledok");
    QVERIFY(!plain->font().bold());
    QCOMPARE(plain->palette().color(QPalette::ButtonText), QApplication::palette().color(QPalette::ButtonText));
    QCOMPARE(plain->font().family(), window.form->font().family());
}

void TestForm1::onlyTheF2ButtonHasAHint()
{
    Window window;
    // The search goes down through all levels, so it also covers inner widgets such as the line
    // edit inside a field. The form is not among its own children and is checked separately at the
    // end.
    for (const QWidget *child : window.form->findChildren<QWidget *>()) {
        if (child->objectName() == QLatin1String("sinus"))
            QCOMPARE(child->toolTip(), QStringLiteral("Po každom stlačení zobrazí fraf funkcie s nastavenou fázou"));
        else
            QVERIFY2(child->toolTip().isEmpty(), qPrintable(child->objectName()));
    }
    QVERIFY(window.form->toolTip().isEmpty());
}

void TestForm1::tabVisitsTheControlsInOrder()
{
    Window window;
    QVERIFY(window.show());
    // Nine stops, filled by index from the expected table: each tabOrder from 0 to 8 must occur
    // once. A negative one marks a control that Tab does not visit. An index left out would stay
    // an empty name and fail the comparison.
    QStringList order(9);
    for (const window_support::ExpectedControl &control : window_support::expectedControls()) {
        if (control.tabOrder >= 0)
            order[control.tabOrder] = control.name;
    }
    child<QWidget>(*window.form, "sinus")->setFocus();
    // Runs one step past the end: with i = 9 the expected name is order[0] again, which proves
    // that Tab wraps from the last control to the first. The walk starts at sinus, so that control
    // has to be number 0 in the table. The focus widget is looked up anew each time because the
    // key press moves it.
    for (int i = 0; i <= order.size(); ++i) {
        const QString expected = order[i % order.size()];
        QCOMPARE(QApplication::focusWidget()->objectName(), expected);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

void TestForm1::startsWithAWhitePlotAndDefaults()
{
    Window window;
    QVERIFY(window.show());
    QVERIFY(window.plot()->surface());
    // Shown before its pixels are stored, then as stored.
    const QImage shown = window.plot()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), QSize(613, 509));
    QCOMPARE(window.picture().size(), QSize(613, 509));
    // Both the stored picture and the control's rendering are scanned pixel by pixel. QFAIL
    // returns from the test, so the first pixel that is not white is the one reported.
    for (const QImage &image : {window.picture(), shown}) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != White)
                    QFAIL(qPrintable(QStringLiteral("(%1, %2) is not white").arg(x).arg(y)));
            }
        }
    }
    QCOMPARE(window.text("ff1"), QStringLiteral("1"));
    QCOMPARE(window.text("ff2"), QStringLiteral("1"));
    QCOMPARE(window.text("faza"), QStringLiteral("0"));
}

void TestForm1::eachButtonDrawsItsCommand_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QRgb>("color");
    // Column 10 is 0 degrees and each pixel to the right is one degree more, so at frequency 1 and
    // phase 0 a sine peaks at 10 + 90 = 100. The three curves share that column and differ in
    // their rows.
    QTest::newRow("F1 draws the green curve peaking at (100, 10)") << "F1" << QPoint(100, 10) << Green;
    QTest::newRow("F2 draws the blue curve peaking at (100, 150)") << "sinus" << QPoint(100, 150) << Blue;
    QTest::newRow("Vysledok draws the red sum peaking at (100, 280)") << "Vysledok" << QPoint(100, 280) << Red;
    QTest::newRow("the axes button draws the ticks") << "suradnice" << QPoint(40, 55) << Black;
}

void TestForm1::eachButtonDrawsItsCommand()
{
    QFETCH(QString, button);
    QFETCH(QPoint, pixel);
    QFETCH(QRgb, color);
    Window window;
    QVERIFY(window.show());
    window.click(qPrintable(button));
    // Compared without waiting: the command must have drawn into the surface by the time the click
    // returns. Only the repaint of the control may come later, and that is polled for.
    QCOMPARE(window.picture().pixel(pixel), color);
    // ... and the control shows it.
    QTRY_COMPARE(window.plot()->grab().toImage().pixel(pixel), color);
    QCOMPARE(QApplication::focusWidget()->objectName(), button);
}

void TestForm1::buttonsReadTheirFieldsAndTheScreenShowsTheResult_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("F1") << "F1";
    QTest::newRow("F2") << "sinus";
    QTest::newRow("Vysledok") << "Vysledok";
    QTest::newRow("suradnice") << "suradnice";
    QTest::newRow("zmazat") << "zmazat";
}

void TestForm1::buttonsReadTheirFieldsAndTheScreenShowsTheResult()
{
    QFETCH(QString, button);
    // Three different inputs, so a command reading the wrong field, or the
    // sum taking its frequencies the wrong way round, draws another curve.
    constexpr int F1Frequency = 2;
    constexpr int F2Frequency = 3;
    constexpr int Phase = 90;
    Window window;
    QVERIFY(window.show());
    window.type("ff1", QString::number(F1Frequency));
    window.type("ff2", QString::number(F2Frequency));
    window.type("faza", QString::number(Phase));
    plotting::PlotSurface expected = freshSurface();
    // Clearing a blank plot would change nothing, so a curve is drawn first. The wait makes sure
    // it has reached the screen before the picture below is taken: F1 at frequency 2 has its first
    // peak at column 10 + 45 = 55, row 10.
    if (button == QLatin1String("zmazat")) {
        window.click("F1");
        QTRY_COMPARE(window_support::onScreen(window.plot()).pixelColor(55, 10), QColor(Green));
    }
    const QImage before = window_support::onScreen(window.plot());

    window.click(qPrintable(button));
    // Repeats on the reference what the clicked button should have done. There is no branch for
    // zmazat: its expected result is the untouched blank surface.
    if (button == QLatin1String("F1"))
        plotting::drawF1Curve(expected, F1Frequency);
    else if (button == QLatin1String("sinus"))
        plotting::drawF2Curve(expected, F2Frequency, Phase);
    else if (button == QLatin1String("Vysledok"))
        plotting::drawResultCurve(expected, F1Frequency, F2Frequency, Phase);
    else if (button == QLatin1String("suradnice"))
        plotting::drawAxes(expected);
    QCOMPARE(window.picture(), expected.image());
    // Guards the last check: if the expected picture were already on screen before the click, the
    // final comparison would pass even when nothing was repainted.
    QVERIFY(expected.image() != before);
    // What the screen shows, read from the window's backing store rather
    // than by asking the plot to paint: the command must repaint it.
    QTRY_COMPARE(window_support::onScreen(window.plot()), expected.image());
}

void TestForm1::labelCaptionsFitWhole()
{
    Window window;
    QVERIFY(window.show());
    for (const char *name : {"Label1", "Label2", "Label3", "Label4"}) {
        const QLabel *label = child<QLabel>(*window.form, name);
        // The ink of the last letter can reach beyond the text's advance width, so both measures
        // must fit. QRect::right() is the last column inside the rectangle, hence the + 1 to turn
        // it into a width.
        const QRect ink = label->fontMetrics().boundingRect(label->text());
        QVERIFY2(label->contentsRect().width() >= label->fontMetrics().horizontalAdvance(label->text()), name);
        QVERIFY2(label->contentsRect().width() >= ink.right() + 1, name);
        // ... and no other control covers it.
        for (const QWidget *other : window.form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (other != label)
                QVERIFY2(!other->geometry().intersects(label->geometry()),
                         qPrintable(QStringLiteral("%1 under %2").arg(QLatin1String(name), other->objectName())));
        }
    }
}

void TestForm1::frequencyTwoDrawsTwoPeriodsPer360Pixels()
{
    Window window;
    QVERIFY(window.show());
    window.type("ff1", QStringLiteral("2"));
    window.click("F1");
    // 2 x 45 degrees puts the first peak at x = 55, the next 180 pixels on.
    QCOMPARE(window.picture().pixel(55, 10), Green);
    QCOMPARE(window.picture().pixel(235, 10), Green);
    // Column 100 is 90 degrees, which frequency 2 turns into 180: the sine is back at zero and the
    // curve crosses its axis in row 60. Row 10 of that column, where frequency 1 would have its
    // peak, must therefore stay white.
    QCOMPARE(window.picture().pixel(100, 60), Green);
    QCOMPARE(window.picture().pixel(100, 10), White);

    plotting::PlotSurface expected = freshSurface();
    plotting::drawF1Curve(expected, 2);
    QCOMPARE(window.picture(), expected.image());
}

void TestForm1::typing25ClampsTo20BeforeDrawing()
{
    Window window;
    QVERIFY(window.show());
    window.type("ff1", QStringLiteral("25"));
    QCOMPARE(window.text("ff1"), QStringLiteral("25"));
    // The click takes the focus from the field, and that rewrites 25 as 20. It has to happen
    // before the command reads the field, or the curve would be drawn with 25.
    window.click("F1");
    QCOMPARE(window.text("ff1"), QStringLiteral("20"));
    plotting::PlotSurface expected = freshSurface();
    plotting::drawF1Curve(expected, 20);
    // The single pixel checked last lies in row 11, not 10, because at 80 degrees the curve is at
    // 60 - 50 * sin 80, about 10.8.
    QCOMPARE(window.picture(), expected.image());
    // 20 periods per 360 pixels: at 80 degrees (x = 14) the curve is near its top.
    QCOMPARE(window.picture().pixel(14, 11), Green);
}

void TestForm1::anEmptiedFieldDrawsWithOne()
{
    Window window;
    QVERIFY(window.show());
    // An empty text reads as the minimum, 1, yet stays empty after the focus has left, since only
    // a number outside the range is rewritten. The two pixels are the peak at 90 degrees and the
    // trough at 270: column 10 + 270 = 280, row 200 + 50.
    window.type("ff2", QString());
    window.click("sinus");
    QCOMPARE(window.text("ff2"), QString());
    QCOMPARE(window.picture().pixel(100, 150), Blue);
    QCOMPARE(window.picture().pixel(280, 250), Blue);
}

void TestForm1::phaseIsUsedAsTyped()
{
    Window window;
    QVERIFY(window.show());
    window.type("faza", QStringLiteral("-45"));
    window.click("sinus");
    QCOMPARE(window.text("faza"), QStringLiteral("-45"));
    // Starts 35 rows below the axis: a stroke from (10, 200) down to row 235.
    QCOMPARE(window.picture().pixel(10, 230), Blue);
    QCOMPARE(window.picture().pixel(10, 240), White);
    plotting::PlotSurface expected = freshSurface();
    plotting::drawF2Curve(expected, 1, -45);
    QCOMPARE(window.picture(), expected.image());
}

void TestForm1::phaseBeyond32BitsReadsZero()
{
    Window window;
    QVERIFY(window.show());
    // Too large for a 32-bit int, so the phase is taken as 0 and the curve equals that of an
    // untouched field. Unlike 25 in a frequency field, the text is not replaced.
    window.type("faza", QStringLiteral("99999999999"));
    window.click("sinus");
    QCOMPARE(window.text("faza"), QStringLiteral("99999999999"));
    plotting::PlotSurface expected = freshSurface();
    plotting::drawF2Curve(expected, 1, 0);
    QCOMPARE(window.picture(), expected.image());
}

void TestForm1::arrowKeysStepWithinTheRange()
{
    Window window;
    QVERIFY(window.show());
    window.type("ff1", QStringLiteral("20"));
    // Up at 20 and, further down, Down at 1 must leave the text alone. The step back inside the
    // range that follows each of them shows that the key does work, so the unchanged text comes
    // from the bound.
    QTest::keyClick(window.field("ff1"), Qt::Key_Up);
    QCOMPARE(window.text("ff1"), QStringLiteral("20"));
    QTest::keyClick(window.field("ff1"), Qt::Key_Down);
    QCOMPARE(window.text("ff1"), QStringLiteral("19"));
    window.type("ff2", QStringLiteral("1"));
    QTest::keyClick(window.field("ff2"), Qt::Key_Down);
    QCOMPARE(window.text("ff2"), QStringLiteral("1"));
    QTest::keyClick(window.field("ff2"), Qt::Key_Up);
    QCOMPARE(window.text("ff2"), QStringLiteral("2"));
}

void TestForm1::enterInAFieldPressesNothing()
{
    Window window;
    QVERIFY(window.show());
    window.type("ff1", QStringLiteral("3"));
    // Created after the typing, so that it counts just the two keys below. Return and the keypad's
    // Enter are different keys to Qt, and both must be refused without drawing or moving the
    // focus.
    QSignalSpy refused(window.field("ff1"), &SpinEdit::keyRefused);
    QTest::keyClick(window.field("ff1"), Qt::Key_Return);
    QTest::keyClick(window.field("ff1"), Qt::Key_Enter);
    QCOMPARE(refused.count(), 2);
    QCOMPARE(window.picture(), freshSurface().image());
    QCOMPARE(QApplication::focusWidget(), window.field("ff1"));
}

void TestForm1::curvesPileUpUntilCleared()
{
    Window window;
    QVERIFY(window.show());
    window.click("F1");
    window.type("ff1", QStringLiteral("3"));
    window.click("F1");
    window.click("suradnice");
    window.type("ff2", QStringLiteral("3"));
    window.type("faza", QStringLiteral("90"));
    window.click("sinus");
    window.click("Vysledok");

    // Replays the clicks in their order, which matters because later strokes cover earlier ones
    // where they cross. F1 appears with both 1 and 3: changing a field does not remove the curve
    // drawn with its former value.
    plotting::PlotSurface expected = freshSurface();
    plotting::drawF1Curve(expected, 1);
    plotting::drawF1Curve(expected, 3);
    plotting::drawAxes(expected);
    plotting::drawF2Curve(expected, 3, 90);
    plotting::drawResultCurve(expected, 3, 3, 90);
    QCOMPARE(window.picture(), expected.image());

    window.click("zmazat");
    QCOMPARE(window.picture(), freshSurface().image());
    QTRY_COMPARE(window.plot()->grab().toImage().convertToFormat(QImage::Format_RGB32), freshSurface().image());
}

void TestForm1::resizingMovesNothingAndClearingStillWhitensAll()
{
    Window window;
    QVERIFY(window.show());
    window.click("F1");
    QList<QRect> before;
    const QList<QWidget *> children = window.form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (const QWidget *child : children)
        before << child->geometry();
    // A deep copy, so the reference shares no pixels with the plot's own image.
    const QImage drawn = window.picture().copy();

    // One size smaller and one larger than the form's own 742 by 525. Events are processed after
    // each resize so that any layout reaction would have taken place before the positions are
    // compared.
    for (const QSize size : {QSize(300, 200), QSize(1200, 900)}) {
        window.form->resize(size);
        QCoreApplication::processEvents();
        for (int i = 0; i < children.size(); ++i)
            QCOMPARE(children[i]->geometry(), before[i]);
        QCOMPARE(window.picture(), drawn);
    }

    // Even in a small window the whole plot is cleared.
    window.form->resize(300, 200);
    QCoreApplication::processEvents();
    // In so small a window the button may lie outside the visible part, where a mouse click could
    // not reach it, so its click() is called directly. Within one thread that call runs at once,
    // and the picture can be compared on the next line.
    QMetaObject::invokeMethod(child<QPushButton>(*window.form, "zmazat"), &QPushButton::click);
    QCOMPARE(window.picture(), freshSurface().image());
}

void TestForm1::aFieldsAccessibleValueIsTheTextItShows_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");
    // While it is being typed, before leaving the field sets it in range.
    QTest::newRow("7 in F1") << "ff1" << "7" << 7;
    QTest::newRow("25 in F1, out of range") << "ff1" << "25" << 25;
    QTest::newRow("-45 in the phase") << "faza" << "-45" << -45;
    // Where the text shown and the number read differ, the text is told.
    QTest::newRow("09 in F2, read as 9") << "ff2" << "09" << 9;
    QTest::newRow("F2 emptied, read as the least") << "ff2" << "" << 1;
}

void TestForm1::aFieldsAccessibleValueIsTheTextItShows()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(int, value);
    Window window;
    QVERIFY(window.show());
    // Nothing is clicked afterwards, so the field keeps the focus and 25 is still 25 here. The
    // accessible text and the accessible number are then checked apart: for "09" they are "09" and
    // 9, for an emptied field an empty text and 1.
    window.type(qPrintable(field), typed);
    QCOMPARE(window.text(qPrintable(field)), typed);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(window.field(qPrintable(field)));
    QCOMPARE(accessible->text(QAccessible::Value), typed);
    QCOMPARE(accessible->valueInterface()->currentValue().toInt(), value);
}

void TestForm1::everyControlHasItsAccessibleNameAndRole()
{
    Window window;
    QVERIFY(window.show());
    // A label is named by the text it shows; controls of one role have
    // distinct names, so each can be told from the others.
    QSet<QPair<QString, int>> seen;
    for (const window_support::ExpectedControl &control : window_support::expectedControls()) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(child<QWidget>(*window.form, qPrintable(control.name)));
        QVERIFY(accessible);
        const QString name = accessible->text(QAccessible::Name);
        QCOMPARE(name, control.accessibleName);
        QCOMPARE(accessible->role(), control.role);
        // The key is name and role together: a label and its field may share a name, two buttons
        // may not.
        QVERIFY2(!seen.contains({name, int(accessible->role())}), qPrintable(name));
        seen.insert({name, int(accessible->role())});
    }
    // Asks for the interface and its description anew on every call, because the plot's
    // description changes with what has been drawn, as the checks around the F1 click show.
    const auto describe = [&window](const char *name) {
        return QAccessible::queryAccessibleInterface(child<QWidget>(*window.form, name))
            ->text(QAccessible::Description);
    };
    QCOMPARE(describe("sinus"), QStringLiteral("Po každom stlačení zobrazí fraf funkcie s nastavenou fázou"));
    QCOMPARE(describe("Image1"), QStringLiteral("Graf je prázdny."));
    window.click("F1");
    QCOMPARE(describe("Image1"), QStringLiteral("Graf: F1 (frekvencia 1)."));

    // The labels name their fields, in both directions.
    for (const auto &[label, field] : {std::pair{"Label1", "faza"}, {"Label3", "ff1"}, {"Label4", "ff2"}}) {
        QCOMPARE(child<QLabel>(*window.form, label)->buddy(), child<QWidget>(*window.form, field));
        // Qt's relations read from the other side: the field's Label is the
        // label, the label's Labelled is the field.
        const auto labels = QAccessible::queryAccessibleInterface(child<QWidget>(*window.form, field))
                                ->relations(QAccessible::Label);
        // Checking the count first also protects the next line, since first() must not be called
        // on an empty list.
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->object()->objectName(), QLatin1String(label));
        const auto labelled = QAccessible::queryAccessibleInterface(child<QWidget>(*window.form, label))
                                  ->relations(QAccessible::Labelled);
        QCOMPARE(labelled.size(), 1);
        QCOMPARE(labelled.first().first->object()->objectName(), QLatin1String(field));
    }
}

void TestForm1::screenReadersFindEveryControl()
{
    Window window;
    QVERIFY(window.show());
    QAccessibleInterface *form = QAccessible::queryAccessibleInterface(window.form.get());
    QCOMPARE(form->text(QAccessible::Name), QStringLiteral("Vlnoplet kmitov"));
    QStringList reached;
    // Walks down from the form as a screen reader does, instead of asking for each widget
    // directly: a control can have a correct interface of its own and still be absent from its
    // parent's children. Order and additional children are not checked.
    for (int i = 0; i < form->childCount(); ++i)
        reached << form->child(i)->object()->objectName();
    for (const window_support::ExpectedControl &control : window_support::expectedControls())
        QVERIFY2(reached.contains(control.name), qPrintable(control.name));
    // The fields tell their value.
    QCOMPARE(QAccessible::queryAccessibleInterface(window.field("ff1"))->text(QAccessible::Value), QStringLiteral("1"));
}

void TestForm1::koniecClosesTheWindow()
{
    // As in the program: closing the last window ends the event loop.
    QGuiApplication::setQuitOnLastWindowClosed(true);
    Window window;
    QVERIFY(window.show());
    // Fires once the event loop is running. Clicked before exec(), the button would close the
    // window too early for that to end the loop.
    QTimer::singleShot(0, window.form.get(), [&window] { window.click("Koniec"); });
    // A way out if the window stays open: after five seconds the loop ends with 1, and the
    // comparison with 0 fails instead of the test hanging.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!window.form->isVisible());
}

// Supplies main() with the application object that widgets and palettes need, then runs the test
// class. The moc output is included below because the Q_OBJECT class is defined in a source file
// and not in a header.
QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
