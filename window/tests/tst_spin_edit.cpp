// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spin_edit.h"
#include "window_support.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyleOptionSpinBox>
#include <QTest>

#include <climits>
#include <limits>

namespace {

// A field on a window of its own with a second widget to take the focus.
struct FieldFixture {
    // Held by value, and the parent of both widgets below, so it deletes them when the fixture
    // goes out of scope. The raw pointers must not be deleted by hand.
    QWidget window;
    SpinEdit *field;
    QLineEdit *elsewhere;

    FieldFixture(int minValue, int maxValue, const QString &text)
    {
        field = new SpinEdit(&window);
        field->setRange(minValue, maxValue);
        field->setGeometry(10, 10, 65, 22);
        // Fixes the decimal separator as a comma whatever the machine's locale, which the rows for
        // "," and "." rely on.
        field->setLocale(QLocale(QLocale::Slovak, QLocale::Slovakia));
        elsewhere = new QLineEdit(&window);
        elsewhere->setGeometry(10, 40, 65, 22);
        window.resize(100, 80);
        window.show();
        window.activateWindow();
        // Set last, with the range and locale in place and before the field is given the focus, so
        // that each test starts from exactly this text.
        field->setText(text);
    }

    bool focusField()
    {
        // A widget reports the focus only while its window is active, and activation arrives
        // asynchronously, so it has to be waited for. A false return must be checked by the
        // caller, as the tests do with QVERIFY.
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        field->setFocus();
        return field->hasFocus();
    }

    // The text as it stands, which may differ from what value() makes of it: "$A" here is 10
    // there.
    QString text() const { return field->text(); }

    QPoint arrowCentre(QStyle::SubControl arrow) const { return window_support::arrowCentre(field, arrow); }
};

using window_support::sendWheel;

} // namespace

// Qt Test runs each "_data" slot first and then the slot of the same name once per row. Each row
// builds its own field, so no text, focus or undo history carries over from one to the next.
class TestSpinEdit : public QObject {
    Q_OBJECT

private slots:
    void readsItsText_data();
    void readsItsText();
    void stepsByOne_data();
    void stepsByOne();
    void wheelStepsByOneAndIgnoresCtrl();
    void holdingAnArrowRepeatsAfter400msEvery100ms();
    void repeatTimingMeasuresAs400And100ms();
    void refusesKeysWithABeep_data();
    void refusesKeysWithABeep();
    void acceptsKeysWithoutABeep_data();
    void acceptsKeysWithoutABeep();
    void inputMethodTextIsFilteredLikeKeys_data();
    void inputMethodTextIsFilteredLikeKeys();
    void pastedTextIsNotFiltered();
    void pastedNonNumbersReadAsTheMinimumQuickly_data();
    void pastedNonNumbersReadAsTheMinimumQuickly();
    void losingFocusClampsToTheRange_data();
    void losingFocusClampsToTheRange();
};

// Two ranges recur in the tables: 1 to 20 is a real limit, while 0 to 0 means no limit at all,
// which is why "-45" reads as -45 there.
void TestSpinEdit::readsItsText_data()
{
    QTest::addColumn<int>("minValue");
    QTest::addColumn<int>("maxValue");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("a number in range") << 1 << 20 << QStringLiteral("7") << 7;
    QTest::newRow("out of range is read as it stands") << 1 << 20 << QStringLiteral("25") << 25;
    QTest::newRow("empty reads as the minimum") << 1 << 20 << QString() << 1;
    QTest::newRow("junk reads as the minimum") << 1 << 20 << QStringLiteral("x3") << 1;
    QTest::newRow("unlimited negative") << 0 << 0 << QStringLiteral("-45") << -45;
    // 99999999999 is above 2147483647, so it can't be an int and falls back to the minimum like
    // junk does; with this range that is 0.
    QTest::newRow("unlimited past 32 bits reads 0") << 0 << 0 << QStringLiteral("99999999999") << 0;
    QTest::newRow("non-ASCII reads as the minimum") << 0 << 0 << QStringLiteral("1\u00e1") << 0;
}

// Needs no window, since nothing here depends on focus or events.
void TestSpinEdit::readsItsText()
{
    QFETCH(int, minValue);
    QFETCH(int, maxValue);
    QFETCH(QString, text);
    QFETCH(int, value);
    SpinEdit field;
    field.setRange(minValue, maxValue);
    field.setText(text);
    QCOMPARE(field.value(), value);
    // Reading must leave the text alone: "25" with a maximum of 20 reads as 25 and is still "25"
    // afterwards.
    QCOMPARE(field.text(), text);
}

// A step reads the value, moves it by one, limits it to the range and writes it back in decimal.
// The rows combine these stages with text that is out of range, not a number, or at the edge of
// int.
void TestSpinEdit::stepsByOne_data()
{
    QTest::addColumn<int>("minValue");
    QTest::addColumn<int>("maxValue");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expected");

    QTest::newRow("up in range") << 1 << 20 << QStringLiteral("1") << int(Qt::Key_Up) << QStringLiteral("2");
    QTest::newRow("down in range") << 1 << 20 << QStringLiteral("9") << int(Qt::Key_Down) << QStringLiteral("8");
    QTest::newRow("up at the maximum stays") << 1 << 20 << QStringLiteral("20") << int(Qt::Key_Up)
                                             << QStringLiteral("20");
    QTest::newRow("down at the minimum stays") << 1 << 20 << QStringLiteral("1") << int(Qt::Key_Down)
                                               << QStringLiteral("1");
    // Empty text reads as the minimum 1 and the step is taken from there, hence "2" and not "1".
    QTest::newRow("up from empty starts at the minimum") << 1 << 20 << QString() << int(Qt::Key_Up)
                                                         << QStringLiteral("2");
    QTest::newRow("down from junk lands on the minimum") << 1 << 20 << QStringLiteral("abc") << int(Qt::Key_Down)
                                                         << QStringLiteral("1");
    // 25 + 1 = 26 is limited to 20, so the Up key lowers the number here.
    QTest::newRow("up from above the range lands on the maximum")
        << 1 << 20 << QStringLiteral("25") << int(Qt::Key_Up) << QStringLiteral("20");
    // "$A" is 10 in hex; the result is written in decimal as "11".
    QTest::newRow("up from hex") << 1 << 20 << QStringLiteral("$A") << int(Qt::Key_Up) << QStringLiteral("11");
    // A stock Qt spin box moves by ten on the page keys. The starting texts leave room for that, 5
    // to 15 and 15 to 5, so such a step would show instead of being hidden by a limit.
    QTest::newRow("page up does nothing") << 1 << 20 << QStringLiteral("5") << int(Qt::Key_PageUp)
                                          << QStringLiteral("5");
    QTest::newRow("page down does nothing") << 1 << 20 << QStringLiteral("15") << int(Qt::Key_PageDown)
                                            << QStringLiteral("15");
    QTest::newRow("unlimited down below zero") << 0 << 0 << QStringLiteral("-45") << int(Qt::Key_Down)
                                               << QStringLiteral("-46");
    QTest::newRow("unlimited up past 20") << 0 << 0 << QStringLiteral("359") << int(Qt::Key_Up)
                                          << QStringLiteral("360");
    // The range sets no limit here, but one more than 2147483647 doesn't fit an int, so the step
    // must stop instead of wrapping round to a negative number.
    QTest::newRow("unlimited up at INT_MAX stays") << 0 << 0 << QStringLiteral("2147483647") << int(Qt::Key_Up)
                                                   << QStringLiteral("2147483647");
    QTest::newRow("unlimited down at INT_MIN stays") << 0 << 0 << QStringLiteral("-2147483648")
                                                     << int(Qt::Key_Down) << QStringLiteral("-2147483648");
    QTest::newRow("unlimited up from junk starts at 0") << 0 << 0 << QStringLiteral("x") << int(Qt::Key_Up)
                                                        << QStringLiteral("1");
}

void TestSpinEdit::stepsByOne()
{
    QFETCH(int, minValue);
    QFETCH(int, maxValue);
    QFETCH(QString, text);
    QFETCH(int, key);
    QFETCH(QString, expected);
    FieldFixture fixture(minValue, maxValue, text);
    QVERIFY(fixture.focusField());
    // Attached after the focus change, so it counts only what the one key causes.
    QSignalSpy refused(fixture.field, &SpinEdit::keyRefused);
    QTest::keyClick(fixture.field, Qt::Key(key));
    QCOMPARE(fixture.text(), expected);
    // A step that can't move the number, such as Up at 20, still counts as an accepted key.
    QCOMPARE(refused.count(), 0);
}

// One notch is 120 units. The checks build on each other: 5 goes to 6, two notches down give 4,
// and two half notches give 5.
void TestSpinEdit::wheelStepsByOneAndIgnoresCtrl()
{
    FieldFixture fixture(1, 20, QStringLiteral("5"));
    QVERIFY(fixture.focusField());
    sendWheel(fixture.field, 120, Qt::NoModifier);
    QCOMPARE(fixture.text(), QStringLiteral("6"));
    sendWheel(fixture.field, -240, Qt::NoModifier);
    QCOMPARE(fixture.text(), QStringLiteral("4"));
    // Half a notch changes nothing yet, but it is remembered: the next 60 completes the 120 and
    // makes the step.
    sendWheel(fixture.field, 60, Qt::NoModifier);
    QCOMPARE(fixture.text(), QStringLiteral("4"));
    sendWheel(fixture.field, 60, Qt::NoModifier);
    QCOMPARE(fixture.text(), QStringLiteral("5"));
    // With Ctrl a stock Qt spin box moves by ten. 5 + 10 would still be within the range, so the
    // unchanged "5" shows that the turn was ignored and not limited.
    sendWheel(fixture.field, 120, Qt::ControlModifier);
    QCOMPARE(fixture.text(), QStringLiteral("5"));
}

void TestSpinEdit::holdingAnArrowRepeatsAfter400msEvery100ms()
{
    FieldFixture fixture(1, 20, QStringLiteral("1"));
    // Asks the style the field really uses, with the field as the widget, so a style that answers
    // differently for this widget is covered.
    QCOMPARE(fixture.field->style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold, nullptr, fixture.field),
             400);
    QCOMPARE(fixture.field->style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate, nullptr, fixture.field), 100);

    QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
    QTest::mousePress(fixture.field, Qt::LeftButton, Qt::NoModifier, fixture.arrowCentre(QStyle::SC_SpinBoxUp));
    // The press itself steps once, from 1 to 2, before any repeat.
    QCOMPARE(fixture.text(), QStringLiteral("2"));
    // Timers never fire early: nothing repeats within the first 400 ms.
    QTest::qWait(300);
    QCOMPARE(fixture.text(), QStringLiteral("2"));
    // 4 takes two repeats, due at about 400 and 500 ms. The long timeout only gives a busy machine
    // more time.
    QTRY_VERIFY_WITH_TIMEOUT(fixture.field->value() >= 4, 2000);
    QTest::mouseRelease(fixture.field, Qt::LeftButton, Qt::NoModifier, fixture.arrowCentre(QStyle::SC_SpinBoxUp));
    const int released = fixture.field->value();
    // Spans two repeat intervals, so a timer left running after the release would change the
    // value.
    QTest::qWait(250);
    QCOMPARE(fixture.field->value(), released);
}

void TestSpinEdit::repeatTimingMeasuresAs400And100ms()
{
    // Load only lengthens the times and coarse timers may fire up to 5 %
    // early (and the clock reads a little after each change), so the
    // shortest of several holds is the style's own figure.
    constexpr int Holds = 3;
    // No range limit, so a long hold can't run into a maximum and stop changing the text.
    FieldFixture fixture(0, 0, QStringLiteral("0"));
    QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
    // The times are taken from the inner line edit, whose textChanged fires once for each step
    // that alters the text.
    auto *editor = fixture.field->findChild<QLineEdit *>();
    QElapsedTimer clock;
    QList<qint64> changes;
    connect(editor, &QLineEdit::textChanged, this, [&] { changes << clock.nsecsElapsed() / 1000; });
    const QPoint up = fixture.arrowCentre(QStyle::SC_SpinBoxUp);

    // Both start at the largest value, so the first hold replaces them and later holds can only
    // lower them.
    qint64 firstDelay = std::numeric_limits<qint64>::max();
    qint64 gap = std::numeric_limits<qint64>::max();
    for (int hold = 0; hold < Holds; ++hold) {
        changes.clear();
        clock.start();
        QTest::mousePress(fixture.field, Qt::LeftButton, Qt::NoModifier, up);
        QTest::qWait(800);
        QTest::mouseRelease(fixture.field, Qt::LeftButton, Qt::NoModifier, up);
        // Also guards the arithmetic below, which reads changes[1] and divides by the size less
        // two; with only two changes that would be a division by zero.
        QVERIFY2(changes.size() >= 3, "the held arrow did not repeat");
        // changes[0] is the press and changes[1] the first repeat. With changes at 0, 400, 500,
        // 600 and 700 ms the delay is 400 ms and the mean gap (700 - 400) / 3 = 100 ms.
        firstDelay = std::min(firstDelay, changes[1] - changes[0]);
        // The repeats keep to a schedule: one that comes late shortens the
        // next gap, so a hold's mean gap is its interval.
        gap = std::min(gap, (changes.back() - changes[1]) / (changes.size() - 2));
        QTest::qWait(50);
    }
    // Takes the time in microseconds but the limits in milliseconds, both inclusive.
    const auto inRange = [](qint64 micros, int lowMs, int highMs) {
        return micros >= lowMs * 1000 && micros <= highMs * 1000;
    };
    // A timer that is 5 % early fires after 380 ms, so 375 leaves a little for the clock reading;
    // the upper limit allows for load.
    QVERIFY2(inRange(firstDelay, 375, 470), qPrintable(QStringLiteral("first delay %1 us").arg(firstDelay)));
    QVERIFY2(inRange(gap, 90, 140), qPrintable(QStringLiteral("gap %1 us").arg(gap)));
}

void TestSpinEdit::refusesKeysWithABeep_data()
{
    QTest::addColumn<QTestEventList>("keys");
    // If a character is given, the click is built from it and the key code is ignored. Return and
    // Enter pass none and are sent by key code.
    const auto one = [](Qt::Key key, char ascii = 0) {
        QTestEventList list;
        if (ascii)
            list.addKeyClick(ascii);
        else
            list.addKeyClick(key);
        return list;
    };
    QTest::newRow("a letter") << one(Qt::Key_A, 'a');
    QTest::newRow("a space") << one(Qt::Key_Space, ' ');
    QTest::newRow("a full stop where the separator is a comma") << one(Qt::Key_Period, '.');
    // Refused only as a typed key: text with a dollar sign that is set or pasted is kept and read
    // as hex.
    QTest::newRow("a dollar sign") << one(Qt::Key_Dollar, '$');
    QTest::newRow("an asterisk") << one(Qt::Key_Asterisk, '*');
    QTest::newRow("Return") << one(Qt::Key_Return);
    QTest::newRow("Enter") << one(Qt::Key_Enter);
}

void TestSpinEdit::refusesKeysWithABeep()
{
    QFETCH(QTestEventList, keys);
    FieldFixture fixture(1, 20, QStringLiteral("12"));
    QVERIFY(fixture.focusField());
    QSignalSpy refused(fixture.field, &SpinEdit::keyRefused);
    keys.simulate(fixture.field);
    // Exactly one, so neither the release nor a second handler may add another beep for the same
    // key.
    QCOMPARE(refused.count(), 1);
    QCOMPARE(fixture.text(), QStringLiteral("12"));
}

// Each row starts from "12" with the cursor behind it, so typed characters are appended unless the
// row moves the cursor or selects first.
void TestSpinEdit::acceptsKeysWithoutABeep_data()
{
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<QString>("expected");
    const auto typed = [](const char *text) {
        QTestEventList list;
        list.addKeyClicks(QString::fromLatin1(text));
        return list;
    };
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTestEventList list;
        list.addKeyClick(k, modifiers);
        return list;
    };
    QTestEventList homeThenDigit = key(Qt::Key_Home);
    homeThenDigit.addKeyClicks(QStringLiteral("9"));
    QTestEventList selectAllThenDigit = key(Qt::Key_A, Qt::ControlModifier);
    selectAllThenDigit.addKeyClicks(QStringLiteral("7"));
    QTestEventList selectAllThenCut = key(Qt::Key_A, Qt::ControlModifier);
    selectAllThenCut.addKeyClick(Qt::Key_X, Qt::ControlModifier);
    // Typing makes "125" and the undo returns to "12", so neither of the two keys may be swallowed
    // or refused.
    QTestEventList typeThenUndo = typed("5");
    typeThenUndo.addKeyClick(Qt::Key_Z, Qt::ControlModifier);

    QTest::newRow("digits") << typed("34") << QStringLiteral("1234");
    // The filter judges single characters, not the whole text, so signs are let in even where the
    // result is no number.
    QTest::newRow("signs") << typed("+-") << QStringLiteral("12+-");
    QTest::newRow("the locale's decimal comma") << typed(",") << QStringLiteral("12,");
    QTest::newRow("Backspace") << key(Qt::Key_Backspace) << QStringLiteral("1");
    // There is nothing to delete here, yet the key must not count as refused.
    QTest::newRow("Delete at the end") << key(Qt::Key_Delete) << QStringLiteral("12");
    QTest::newRow("Left") << key(Qt::Key_Left) << QStringLiteral("12");
    QTest::newRow("Right") << key(Qt::Key_Right) << QStringLiteral("12");
    QTest::newRow("Home then a digit") << homeThenDigit << QStringLiteral("912");
    QTest::newRow("End") << key(Qt::Key_End) << QStringLiteral("12");
    QTest::newRow("Escape") << key(Qt::Key_Escape) << QStringLiteral("12");
    QTest::newRow("Ctrl+A then a digit") << selectAllThenDigit << QStringLiteral("7");
    QTest::newRow("Ctrl+C") << key(Qt::Key_C, Qt::ControlModifier) << QStringLiteral("12");
    QTest::newRow("Ctrl+X on a selection") << selectAllThenCut << QString();
    QTest::newRow("Ctrl+Z undoes typing") << typeThenUndo << QStringLiteral("12");
}

void TestSpinEdit::acceptsKeysWithoutABeep()
{
    QFETCH(QTestEventList, keys);
    QFETCH(QString, expected);
    // Without a range limit, so that "1234" or "912" is not a matter of the maximum.
    FieldFixture fixture(0, 0, QStringLiteral("12"));
    QVERIFY(fixture.focusField());
    QSignalSpy refused(fixture.field, &SpinEdit::keyRefused);
    keys.simulate(fixture.field);
    QCOMPARE(refused.count(), 0);
    QCOMPARE(fixture.text(), expected);
}

// Text from an input method arrives as a commit string, not as key presses, so it takes another
// way into the field and needs the same filter there.
void TestSpinEdit::inputMethodTextIsFilteredLikeKeys_data()
{
    QTest::addColumn<QString>("preedit");
    QTest::addColumn<QString>("commit");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("refused");
    QTest::newRow("a committed digit") << QString() << QStringLiteral("3") << QStringLiteral("123") << false;
    QTest::newRow("committed digits and a sign") << QString() << QStringLiteral("-45") << QStringLiteral("12-45")
                                                 << false;
    QTest::newRow("the locale's decimal comma") << QString() << QStringLiteral(",") << QStringLiteral("12,") << false;
    QTest::newRow("a dead key's accented letter") << QString() << QStringLiteral("á") << QStringLiteral("12") << true;
    // One bad character refuses the whole commit: neither the 4 nor the 5 gets in, and there is
    // one beep, not one per character.
    QTest::newRow("a letter among digits") << QString() << QStringLiteral("4a5") << QStringLiteral("12") << true;
    // Unicode counts this as a digit, but only the ASCII digits are accepted.
    QTest::newRow("a full-width digit") << QString() << QStringLiteral("\uFF13") << QStringLiteral("12") << true;
    QTest::newRow("a space") << QString() << QStringLiteral(" ") << QStringLiteral("12") << true;
    // Only preedit text, nothing committed: it is neither refused nor part of text().
    QTest::newRow("composing shows nothing refused") << QStringLiteral("´") << QString() << QStringLiteral("12")
                                                     << false;
}

void TestSpinEdit::inputMethodTextIsFilteredLikeKeys()
{
    QFETCH(QString, preedit);
    QFETCH(QString, commit);
    QFETCH(QString, expected);
    QFETCH(bool, refused);
    FieldFixture fixture(0, 0, QStringLiteral("12"));
    QVERIFY(fixture.focusField());
    // Drops any selection and puts the cursor at the end, so the commit is appended ("12" and "3"
    // give "123") and can't replace the existing text.
    fixture.field->findChild<QLineEdit *>()->end(false);
    QSignalSpy beeps(fixture.field, &SpinEdit::keyRefused);
    // An input method sends its text to the object with the focus.
    QInputMethodEvent event(preedit, {});
    event.setCommitString(commit);
    QApplication::sendEvent(QGuiApplication::focusObject(), &event);
    QCOMPARE(beeps.count(), refused ? 1 : 0);
    QCOMPARE(fixture.text(), expected);
}

// The same "$" that beeps as a key is accepted from the clipboard, and "$A" then reads as 10.
void TestSpinEdit::pastedTextIsNotFiltered()
{
    FieldFixture fixture(1, 20, QString());
    QVERIFY(fixture.focusField());
    QGuiApplication::clipboard()->setText(QStringLiteral("$A"));
    QSignalSpy refused(fixture.field, &SpinEdit::keyRefused);
    QTest::keyClick(fixture.field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(fixture.text(), QStringLiteral("$A"));
    QCOMPARE(fixture.field->value(), 10);
    QCOMPARE(refused.count(), 0);
}

void TestSpinEdit::pastedNonNumbersReadAsTheMinimumQuickly_data()
{
    QTest::addColumn<int>("minValue");
    QTest::addColumn<int>("maxValue");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");

    // 32,767 characters is the default maximum length of a QLineEdit; a longer paste is cut to it.
    const QString longest(32'767, QLatin1Char('1'));
    QTest::newRow("longer than a field keeps is cut") << 1 << 20 << QString(40'000, QLatin1Char('1')) << longest;
    QTest::newRow("the longest text a field keeps") << 0 << 0 << longest << longest;
    QTest::newRow("ten thousand digits") << 0 << 0 << QString(10'000, QLatin1Char('7'))
                                         << QString(10'000, QLatin1Char('7'));
    // Built from parts so that the NUL is a real character with a 3 behind it. A reader that
    // stopped at the NUL would return 12 instead of the minimum 0.
    const QString withNul = QStringLiteral("12") + QChar(0) + QStringLiteral("3");
    QTest::newRow("a NUL inside") << 0 << 0 << withNul << withNul;
    QTest::newRow("accented letters") << 1 << 20 << QStringLiteral("12á") << QStringLiteral("12á");
    QTest::newRow("full-width digits") << 0 << 0 << QStringLiteral("\uFF11\uFF12") << QStringLiteral("\uFF11\uFF12");
    QTest::newRow("Arabic-Indic digits") << 0 << 0 << QStringLiteral("\u0663") << QStringLiteral("\u0663");
}

// Checks three things in order: what the paste leaves in the field, what it reads as and how fast,
// and that losing the focus doesn't rewrite it.
void TestSpinEdit::pastedNonNumbersReadAsTheMinimumQuickly()
{
    QFETCH(int, minValue);
    QFETCH(int, maxValue);
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    FieldFixture fixture(minValue, maxValue, QString());
    QVERIFY(fixture.focusField());
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(fixture.field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(fixture.text(), kept);

    QElapsedTimer timer;
    timer.start();
    const int value = fixture.field->value();
    // Covers the reading alone, not the paste, so the limit holds even for 32,767 digits.
    QVERIFY(timer.elapsed() < 10);
    // No row holds a readable number, so the minimum is the expected value throughout and needs no
    // column of its own.
    QCOMPARE(value, minValue);

    fixture.elsewhere->setFocus();
    // Text that can't be read as a number is not clamped, although value() reports the minimum for
    // it.
    QCOMPARE(fixture.text(), kept);
}

// Only a readable number outside the range is rewritten, as the nearest limit in decimal.
// Everything else keeps its exact spelling.
void TestSpinEdit::losingFocusClampsToTheRange_data()
{
    QTest::addColumn<int>("minValue");
    QTest::addColumn<int>("maxValue");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("afterwards");
    QTest::newRow("above the maximum") << 1 << 20 << QStringLiteral("25") << QStringLiteral("20");
    QTest::newRow("below the minimum") << 1 << 20 << QStringLiteral("0") << QStringLiteral("1");
    QTest::newRow("negative") << 1 << 20 << QStringLiteral("-5") << QStringLiteral("1");
    // "$15" is 21, one above the maximum, and becomes a decimal "20"; "$14" in the next row is
    // exactly 20 and stays in hex.
    QTest::newRow("hex above the maximum") << 1 << 20 << QStringLiteral("$15") << QStringLiteral("20");
    QTest::newRow("hex in range is kept as typed") << 1 << 20 << QStringLiteral("$14") << QStringLiteral("$14");
    QTest::newRow("in range is kept as typed") << 1 << 20 << QStringLiteral(" 07") << QStringLiteral(" 07");
    QTest::newRow("empty stays empty") << 1 << 20 << QString() << QString();
    // A decimal comma can be typed, but "1,5" is no whole number, so it is left as junk.
    QTest::newRow("junk stays") << 1 << 20 << QStringLiteral("1,5") << QStringLiteral("1,5");
    QTest::newRow("unlimited keeps a large number") << 0 << 0 << QStringLiteral("99999")
                                                    << QStringLiteral("99999");
    QTest::newRow("unlimited keeps a number past 32 bits") << 0 << 0 << QStringLiteral("99999999999")
                                                           << QStringLiteral("99999999999");
}

void TestSpinEdit::losingFocusClampsToTheRange()
{
    QFETCH(int, minValue);
    QFETCH(int, maxValue);
    QFETCH(QString, text);
    QFETCH(QString, afterwards);
    FieldFixture fixture(minValue, maxValue, text);
    QVERIFY(fixture.focusField());
    // Shows that gaining the focus changed nothing, so a difference found later comes from losing
    // it.
    QCOMPARE(fixture.text(), text);
    fixture.elsewhere->setFocus();
    // Without this check the rows that expect unchanged text would pass even if the focus had
    // never moved.
    QVERIFY(!fixture.field->hasFocus());
    QCOMPARE(fixture.text(), afterwards);
}

// Supplies main() with a QApplication, which the widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestSpinEdit)
#include "tst_spin_edit.moc"
