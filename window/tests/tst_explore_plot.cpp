// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The explorer in the window: reaching the plot and leaving it by
// keyboard, the keys and what they make the plot say, the cursor line and
// readout on screen while the picture itself stays as drawn.
#include "form1.h"
#include "picture_keeper.h"
#include "plot_view.h"
#include "window_support.h"

#include "curves.h"
#include "plot_surface.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QSignalSpy>
#include <QTimer>
#include <QTest>

using window_support::Window;

namespace {

// Sends the keys to the plot one after another and returns what it said through its spoken signal,
// in order. The spy is made here, so earlier words are not included. The keys are delivered at
// once and nothing is waited for: words said later are missed, and a key that says nothing adds no
// entry.
QStringList spokenAfter(Window &window, const QList<QPair<int, Qt::KeyboardModifiers>> &keys)
{
    QSignalSpy spoken(window.plot(), &PlotView::spoken);
    for (const auto &[key, modifiers] : keys)
        QTest::keyClick(window.plot(), Qt::Key(key), modifiers);
    QStringList texts;
    for (const QList<QVariant> &said : spoken)
        texts << said.value(0).toString();
    return texts;
}

} // namespace

// Each test makes a Window of its own, so no curve, selection or undo step passes from one to the
// next. What a key makes the plot say is read from its spoken signal, what commands and menu
// entries say from the announcer's accessible name.
class TestExplorePlot : public QObject {
    Q_OBJECT

private slots:
    void f6AndTheMenuEntryGiveThePlotTheFocus();
    void tabFromThePlotGoesOnFromWhereTheFocusWas_data();
    void tabFromThePlotGoesOnFromWhereTheFocusWas();
    void escapeGoesBack();
    void keysWalkAlongTheSelectedCurve();
    void upAndDownChooseTheCurve();
    void theCursorIsPaintedOverThePictureNotIntoIt();
    void aCommandReadsAFieldInRangeHoweverItIsStarted();
    void theAnnouncerFallsSilent();
    void undoAndRedoByKeyAndWhatTheySay();
    void theLessonsKeysWorkInTheExplorerOnly();
};

// Tries three ways in: F6 on a button, the menu entry and a mouse click. The focus is put on
// another control before each, so a plot that merely kept it would not pass.
void TestExplorePlot::f6AndTheMenuEntryGiveThePlotTheFocus()
{
    Window window;
    QVERIFY(window.show());
    window.click("F1");
    QTest::keyClick(window.button("F1"), Qt::Key_F6);
    QCOMPARE(QApplication::focusWidget(), window.plot());
    // The first reading has three parts: how many curves there are, the selected curve with its
    // period (360° for frequency 1), and the value under the cursor, which starts at 0°.
    QCOMPARE(window.plot()->readout(), QStringLiteral("Graf kmitov, 1 krivka. F1 (frekvencia 1), perióda 360°. 0°: 0,00, nula"));
    window.button("Vysledok")->setFocus();
    // Taken by position: exploring has to stay the first action added to the plot. The tab in its
    // text parts the label from the key shown beside it.
    window.plot()->actions().first()->trigger();
    QCOMPARE(window.plot()->actions().first()->text(), QStringLiteral("Preskúmať graf\tF6"));
    QCOMPARE(QApplication::focusWidget(), window.plot());
    // A click on the plot too.
    window.button("zmazat")->setFocus();
    QTest::mouseClick(window.plot(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
    QCOMPARE(QApplication::focusWidget(), window.plot());
}

// The focus returns to the tab order beside the control it came from, not to that control. The
// order starts with sinus and ends with ff2, hence the wrapping rows; with nothing remembered, Tab
// goes to the first stop and Shift+Tab to the last.
void TestExplorePlot::tabFromThePlotGoesOnFromWhereTheFocusWas_data()
{
    QTest::addColumn<QString>("before"); // empty: none remembered
    QTest::addColumn<bool>("forward");
    QTest::addColumn<QString>("after");
    QTest::newRow("Tab after faza") << "faza" << true << "Koniec";
    QTest::newRow("Shift+Tab before faza") << "faza" << false << "suradnice";
    QTest::newRow("Tab after the last stop wraps") << "ff2" << true << "sinus";
    QTest::newRow("Shift+Tab before the first wraps") << "sinus" << false << "ff2";
    QTest::newRow("Tab with none remembered") << "" << true << "sinus";
    QTest::newRow("Shift+Tab with none remembered") << "" << false << "ff2";
}

void TestExplorePlot::tabFromThePlotGoesOnFromWhereTheFocusWas()
{
    QFETCH(QString, before);
    QFETCH(bool, forward);
    QFETCH(QString, after);
    Window window;
    QVERIFY(window.show());
    // A shown window has given some control the focus. It is taken away here, so that nothing is
    // there to remember when the plot is entered.
    if (before.isEmpty())
        QApplication::focusWidget()->clearFocus();
    else
        window_support::child(*window.form, qPrintable(before))->setFocus();
    window.form->explorePlot();
    QCOMPARE(QApplication::focusWidget(), window.plot());
    // Qt reports Shift+Tab as Key_Backtab with Shift still held, so that is what has to be sent;
    // Key_Tab with Shift would be another event.
    QTest::keyClick(window.plot(), forward ? Qt::Key_Tab : Qt::Key_Backtab, forward ? Qt::NoModifier : Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), after);
    // And Tab never stops at the plot.
    for (int i = 0; i < 10; ++i) {
        // Each press goes to whichever control has the focus by then, so the ten presses walk on
        // through the tab order.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != window.plot());
    }
}

void TestExplorePlot::escapeGoesBack()
{
    Window window;
    QVERIFY(window.show());
    // The last stop in the tab order, so a return to the first control instead of the remembered
    // one would show.
    window.field("ff2")->setFocus();
    QTest::keyClick(window.field("ff2"), Qt::Key_F6);
    QCOMPARE(QApplication::focusWidget(), window.plot());
    QTest::keyClick(window.plot(), Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), window.field("ff2"));
}

// Walks the curve sin 9x + sin(10x + 90°). At 0° it is 0 + 1, the 1,00 of the first reading. The
// frequencies differ by 1, so the beats repeat every 360° / 1 = 360°.
void TestExplorePlot::keysWalkAlongTheSelectedCurve()
{
    Window window;
    QVERIFY(window.show());
    window.type("ff1", QStringLiteral("9"));
    window.type("ff2", QStringLiteral("10"));
    window.type("faza", QStringLiteral("90"));
    window.click("Vysledok");
    window.form->explorePlot();
    QCOMPARE(window.plot()->readout(),
             QStringLiteral("Graf kmitov, 1 krivka. súčet (frekvencie 9 a 10, fáza 90°), rázy s periódou 360°. 0°: 1,00"));
    using Keys = QList<QPair<int, Qt::KeyboardModifiers>>;
    // sin 9° + sin 100° = 0,16 + 0,98; 30° on: sin 279° + sin 400° = -0,99 + 0,64 = -0,34.
    QCOMPARE(spokenAfter(window, Keys{{Qt::Key_Right, Qt::NoModifier}, {Qt::Key_PageUp, Qt::NoModifier}}),
             (QStringList{QStringLiteral("1,14; 1°"), QStringLiteral("-0,34; 31°")}));
    // At either end a further key says that the graph starts or ends there instead of repeating
    // the value.
    QCOMPARE(spokenAfter(window, Keys{{Qt::Key_Home, Qt::NoModifier}, {Qt::Key_Left, Qt::NoModifier}}),
             (QStringList{QStringLiteral("1,00; 0°"), QStringLiteral("začiatok grafu")}));
    // Only the last text is compared; what End itself says is left open.
    QCOMPARE(spokenAfter(window, Keys{{Qt::Key_End, Qt::NoModifier}, {Qt::Key_Right, Qt::NoModifier}}).last(),
             QStringLiteral("koniec grafu"));
    // At 90° the sum is sin 810° + sin 990° = 1 - 1: the envelope's node,
    // below both neighbours (0,0029 at 89° and 91°).
    window.plot()->setFocus();
    // Three steps of 30° from 0° lead to 90°.
    QCOMPARE(spokenAfter(window, Keys{{Qt::Key_Home, Qt::NoModifier}, {Qt::Key_PageUp, Qt::NoModifier},
                                      {Qt::Key_PageUp, Qt::NoModifier}, {Qt::Key_PageUp, Qt::NoModifier}})
                 .last(),
             QStringLiteral("0,00, minimum; 90°"));
    // Shift+Right jumps on to a notable point. Which one comes next is not fixed here: a maximum,
    // a minimum or a zero will do, and the message shows all that was said if it was none of them.
    const QStringList jumps = spokenAfter(window, Keys{{Qt::Key_Right, Qt::ShiftModifier}});
    QVERIFY2(jumps.last().contains(QLatin1String("maximum")) || jumps.last().contains(QLatin1String("minimum")) ||
                 jumps.last().contains(QLatin1String("nula")),
             qPrintable(jumps.join(QLatin1Char('|'))));
}

// Down goes towards newer curves and Up towards older ones, with no wrapping at either end. The
// explorer opens on the newest.
void TestExplorePlot::upAndDownChooseTheCurve()
{
    Window window;
    QVERIFY(window.show());
    window.type("ff1", QStringLiteral("9"));
    window.click("F1");
    // Something that is no curve, drawn between the two: the readout must still count 2 and the
    // keys must pass over it.
    window.click("suradnice");
    window.type("ff2", QStringLiteral("7"));
    window.click("sinus");
    window.form->explorePlot();
    QVERIFY(window.plot()->readout().startsWith(QStringLiteral("Graf kmitov, 2 krivky. F2 (frekvencia 7, fáza 0°)")));
    using Keys = QList<QPair<int, Qt::KeyboardModifiers>>;
    // The newest curve is selected already, so Down stays there and says so.
    QCOMPARE(spokenAfter(window, Keys{{Qt::Key_Down, Qt::NoModifier}}), QStringList{QStringLiteral("najnovšia krivka")});
    // The first Up reaches F1, whose period is 360° / 9 = 40°, with the cursor still at 0°. The
    // second finds no older curve.
    QCOMPARE(spokenAfter(window, Keys{{Qt::Key_Up, Qt::NoModifier}, {Qt::Key_Up, Qt::NoModifier}}),
             (QStringList{QStringLiteral("F1 (frekvencia 9), perióda 40°. 0,00, nula; 0°"),
                          QStringLiteral("najstaršia krivka")}));
    // A new command selects the newest curve again.
    window.click("Vysledok");
    // The selection was left on F1, the oldest. The sum just drawn is now the newest, so a kept
    // selection would show F1 here.
    window.form->explorePlot();
    QVERIFY(window.plot()->readout().contains(QStringLiteral("súčet (frekvencie 9 a 7")));
}

void TestExplorePlot::theCursorIsPaintedOverThePictureNotIntoIt()
{
    Window window;
    QVERIFY(window.show());
    window.click("F1");
    window.click("suradnice");
    plotting::PlotSurface drawn(QGuiApplication::palette());
    // A deep copy, so it stays as the picture was before the explorer came, whatever is painted
    // later.
    const QImage before = window.picture().copy();
    window.form->explorePlot();
    // Two steps of 30° from 0° bring the cursor to 60°.
    QTest::keyClick(window.plot(), Qt::Key_PageUp);
    QTest::keyClick(window.plot(), Qt::Key_PageUp);
    // On screen: the cursor line at 60°, column 70, where the picture is
    // white above the F1 curve's top (row 10) ... at row 5.
    QTRY_VERIFY(window_support::onScreen(window.plot()).pixel(70, 3) != qRgb(255, 255, 255));
    // Taken only after the line has appeared, since the widget is repainted later than the key is
    // handled. The screen must differ from the picture while the picture itself stays equal.
    const QImage shown = window_support::onScreen(window.plot());
    QVERIFY(shown != before);
    // The picture itself, and what copying takes, are as drawn.
    QCOMPARE(window.picture(), before);
    // Copies with the plot still focused and the cursor line showing, when a copy taken from the
    // screen would include it.
    window.form->keeper().copy();
    // The clipboard may hand the image back in another pixel format, and QImage's comparison also
    // looks at the format. Converting it first leaves only the pixels to compare.
    QCOMPARE(qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData()).convertToFormat(
                 QImage::Format_RGB32),
             before);
    // Leaving the plot takes the line away.
    QTest::keyClick(window.plot(), Qt::Key_Escape);
    // Tried again until it holds, as the line goes only with the next repaint.
    QTRY_COMPARE(window_support::onScreen(window.plot()).pixel(70, 3), qRgb(255, 255, 255));
}

// The announcer is a child widget whose accessible name carries the words. The name has to be
// there as soon as the click is done, and be empty again within 5 s with the widget hidden.
void TestExplorePlot::theAnnouncerFallsSilent()
{
    Window window;
    QVERIFY(window.show());
    window.click("F1");
    QWidget *announcer = window.form->findChild<QWidget *>(QStringLiteral("announcer"));
    QVERIFY(announcer);
    QCOMPARE(announcer->accessibleName(), QStringLiteral("F1 (frekvencia 1)"));
    // Once said, nothing is left for a screen reader's review to read.
    QTRY_COMPARE_WITH_TIMEOUT(announcer->accessibleName(), QString(), 5000);
    QVERIFY(announcer->isHidden());
}

// Goes back and forward over two commands, F1 and then the clearing. Each undo or redo names the
// command it concerns, and at either end of the history the key says there is nothing more.
void TestExplorePlot::undoAndRedoByKeyAndWhatTheySay()
{
    Window window;
    QVERIFY(window.show());
    QWidget *announcer = window.form->findChild<QWidget *>(QStringLiteral("announcer"));
    // Nothing has been drawn yet, so there is no step to take back.
    QTest::keyClick(window.button("F1"), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(announcer->accessibleName(), QStringLiteral("Nie je čo vrátiť"));
    window.type("ff1", QStringLiteral("9"));
    window.click("F1");
    window.click("zmazat");
    QTest::keyClick(window.button("zmazat"), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(announcer->accessibleName(), QStringLiteral("Späť: Zmazať"));
    // Drawn afresh on a surface with the same palette: the undone clearing must bring back the
    // curve exactly, pixel for pixel.
    plotting::PlotSurface expected(QGuiApplication::palette());
    plotting::drawF1Curve(expected, 9);
    QCOMPARE(window.picture(), expected.image());
    QCOMPARE(QString::fromStdString(window.form->record().sentence()), QStringLiteral("Graf: F1 (frekvencia 9)."));
    QTest::keyClick(window.button("zmazat"), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(announcer->accessibleName(), QStringLiteral("Späť: F1 (frekvencia 9)"));
    // Both commands are undone, so the picture equals that of a surface never drawn on.
    QCOMPARE(window.picture(), plotting::PlotSurface(QGuiApplication::palette()).image());
    QTest::keyClick(window.button("zmazat"), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(announcer->accessibleName(), QStringLiteral("Znova: F1 (frekvencia 9)"));
    // Ctrl+Shift+Z is the second key for redo. It takes up the clearing where Ctrl+Y left off
    // after F1.
    QTest::keyClick(window.button("zmazat"), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(announcer->accessibleName(), QStringLiteral("Znova: Zmazať"));
    QTest::keyClick(window.button("zmazat"), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(announcer->accessibleName(), QStringLiteral("Nie je čo zopakovať"));
    // In a field Ctrl+Z is the field's own undo of its text.
    window.type("ff2", QStringLiteral("7"));
    // The text goes back from 7 to the 1 it had before. The clearing was the last command redone,
    // so had the key reached the plot, F1 would be back and the sentence below would name it
    // instead of an empty graph.
    QTest::keyClick(window.field("ff2"), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window.text("ff2"), QStringLiteral("1"));
    QCOMPARE(QString::fromStdString(window.form->record().sentence()), QStringLiteral("Graf je prázdny."));
}

void TestExplorePlot::aCommandReadsAFieldInRangeHoweverItIsStarted()
{
    Window window;
    QVERIFY(window.show());
    // Above the field's upper bound, 20. As the focus does not move, the field has no occasion to
    // correct itself, and the command has to do it before it reads the number.
    window.type("ff1", QStringLiteral("25"));
    // Started without the focus moving, as a screen reader's press does.
    QMetaObject::invokeMethod(window.button("F1"), &QPushButton::click);
    QCOMPARE(window.text("ff1"), QStringLiteral("20"));
    plotting::PlotSurface expected(QGuiApplication::palette());
    // The curve must be the one for 20, not for the 25 typed: correcting only the text after
    // drawing would fail here.
    plotting::drawF1Curve(expected, 20);
    QCOMPARE(window.picture(), expected.image());
}

// Three curves are drawn, F1 = 9, F2 = 10 and their sum, which is the newest and so the selected
// one. The letters act only while the plot has the focus: a field ignores them, and the menu
// entries started from elsewhere say how to get there.
void TestExplorePlot::theLessonsKeysWorkInTheExplorerOnly()
{
    Window window;
    QVERIFY(window.show());
    QWidget *announcer = window.form->findChild<QWidget *>(QStringLiteral("announcer"));
    window.type("ff1", QStringLiteral("9"));
    window.click("F1");
    window.type("ff2", QStringLiteral("10"));
    window.click("sinus");
    window.click("Vysledok");
    // From a button the entries that read the plot say where they work.
    const auto entry = [&window](const QString &text) {
        for (QAction *action : window.plot()->actions()) {
            // Compares the label alone, without the tab and the key behind it.
            if (action->text().section(QLatin1Char('\t'), 0, 0) == text)
                return action;
        }
        // The cast gives both returns the type QAction *, which the lambda needs to have its
        // return type deduced.
        return static_cast<QAction *>(nullptr);
    };
    QVERIFY(entry(QStringLiteral("Ďalší uzol rázov")));
    entry(QStringLiteral("Ďalší uzol rázov"))->trigger();
    QCOMPARE(announcer->accessibleName(), QStringLiteral("Najprv preskúmajte graf klávesom F6."));
    // A field keeps its letters.
    window.field("ff1")->setFocus();
    QTest::keyClick(window.field("ff1"), Qt::Key_N);
    QCOMPARE(window.text("ff1"), QStringLiteral("9"));

    window.form->explorePlot();
    using Keys = QList<QPair<int, Qt::KeyboardModifiers>>;
    // sin 81° = 0,99, sin 90° = 1, their sum 1,99 at the first maximum;
    // the envelope 2 |cos(x / 2)| is 0 at 180°, and 2 at 360°.
    QCOMPARE(spokenAfter(window, Keys{{Qt::Key_N, Qt::NoModifier}, {Qt::Key_A, Qt::NoModifier},
                                      {Qt::Key_U, Qt::NoModifier}, {Qt::Key_V, Qt::NoModifier},
                                      {Qt::Key_U, Qt::ShiftModifier}}),
             (QStringList{QStringLiteral("najväčšia hodnota 1,99; 9°"), QStringLiteral("súčet 1,99; F2 1,00; F1 0,99; 9°"),
                          QStringLiteral("uzol rázov; 180°"), QStringLiteral("vrchol rázov 2,00; 360°"),
                          QStringLiteral("uzol rázov; 180°")}));
    // The readout adds the value that the jump left unsaid: sin 1620° + sin 1800° = 0 + 0.
    QCOMPARE(window.plot()->readout(), QStringLiteral("uzol rázov, 180°: 0,00, nula"));
    // The short form, said when chosen; the repeat and the degree.
    QTest::keyClick(window.plot(), Qt::Key_C);
    QCOMPARE(announcer->accessibleName(), QStringLiteral("Krátke čítanie zapnuté"));
    // sin 1629° + sin 1810° = sin 189° + sin 10° = 0,02.
    QCOMPARE(spokenAfter(window, Keys{{Qt::Key_Right, Qt::NoModifier}, {Qt::Key_O, Qt::NoModifier},
                                      {Qt::Key_D, Qt::NoModifier}}),
             (QStringList{QStringLiteral("0,02"), QStringLiteral("0,02; 181°"), QStringLiteral("181°")}));
    // The short form drops the degree from what is said, not from what is shown. Of the three
    // keys, Right gives the value alone, O repeats it with the degree and D tells just the degree.
    QCOMPARE(window.plot()->readout(), QStringLiteral("181°: 0,02"));

    // Back from the plot's menu: the value alone, the selection kept.
    QTest::keyClick(window.plot(), Qt::Key_Up);
    // Made after Up has spoken, so that only the words on the return from the menu are counted.
    QSignalSpy spoken(window.plot(), &PlotView::spoken);
    // Set before the menu is opened, so it can close the menu even if showMenu does not return
    // until then.
    QTimer::singleShot(50, [] {
        if (QWidget *menu = QApplication::activePopupWidget())
            menu->close();
    });
    window.plot()->showMenu(window.plot()->mapToGlobal(QPoint(50, 50)), PlotView::Opening::Keyboard);
    // F2 = 10 stays selected: sin 1810° = sin 10° = 0,17.
    QTRY_COMPARE(spoken.size(), 1);
    // Just the value, as the short form is still on, and without the curve's name, as the
    // selection did not change.
    QCOMPARE(spoken.first().value(0).toString(), QStringLiteral("0,17"));
    QCOMPARE(window.plot()->readout(), QStringLiteral("181°: 0,17"));

    // Undone in the explorer: which curve the cursor is on now.
    QTest::keyClick(window.plot(), Qt::Key_Down);
    // Down has moved the cursor back to the sum, and undoing takes that curve away. The selection
    // falls to F2, the newest one left, and the announcement adds this so the listener knows which
    // curve the next key will read.
    QTest::keyClick(window.plot(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(announcer->accessibleName(),
             QStringLiteral("Späť: súčet (frekvencie 9 a 10, fáza 0°). Kurzor na krivke F2 (frekvencia 10, fáza 0°)"));
}

QTEST_MAIN(TestExplorePlot)
#include "tst_explore_plot.moc"
