// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "field_text.h"

#include <QTest>

#include <string>

using fields::parseFieldNumber;
using fields::readFieldValue;

// Checks that texts spelling a 32-bit number are read as that number, that other texts give the
// caller's minimum, and that very long texts take no noticeable time. The rows hold bytes as
// QByteArray, and the tests pass them on as std::string, so a NUL inside a text gets through. Each
// row goes through both parseFieldNumber and readFieldValue, which have to agree.
class TestFieldText : public QObject {
    Q_OBJECT

private slots:
    void numbersReadBack_data();
    void numbersReadBack();
    void nonNumbersReadAsTheMinimum_data();
    void nonNumbersReadAsTheMinimum();
    void hugeTextsAreQuick();
};

void TestFieldText::numbersReadBack_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("expected");

    QTest::newRow("plain digits") << QByteArray("17") << 17;
    QTest::newRow("zero") << QByteArray("0") << 0;
    QTest::newRow("leading zeros") << QByteArray("007") << 7;
    QTest::newRow("plus sign") << QByteArray("+5") << 5;
    QTest::newRow("minus sign") << QByteArray("-45") << -45;
    QTest::newRow("minus zero") << QByteArray("-0") << 0;
    QTest::newRow("leading spaces skipped") << QByteArray("   12") << 12;
    QTest::newRow("spaces before the sign") << QByteArray("  -3") << -3;
    QTest::newRow("largest 32-bit") << QByteArray("2147483647") << 2147483647;
    // 2147483648 is too large for an int before the minus is applied, so the literal is a long
    // long and is narrowed afterwards.
    QTest::newRow("smallest 32-bit") << QByteArray("-2147483648") << int(-2147483648LL);
    // 22 characters, but the value still fits: length alone must not turn a decimal number away.
    QTest::newRow("many leading zeros") << QByteArray("0000000000002147483647") << 2147483647;
    QTest::newRow("hex") << QByteArray("$14") << 20;
    QTest::newRow("hex lower case") << QByteArray("$ff") << 255;
    QTest::newRow("hex largest") << QByteArray("$7FFFFFFF") << 2147483647;
    QTest::newRow("hex all ones is -1") << QByteArray("$FFFFFFFF") << -1;
    QTest::newRow("hex top bit is the smallest") << QByteArray("$80000000") << int(-2147483648LL);
    // The sign applies to the finished pattern: $10 is 16, so the result is -16.
    QTest::newRow("negative hex") << QByteArray("-$10") << -16;
    QTest::newRow("hex after spaces and plus") << QByteArray(" +$A") << 10;
}

void TestFieldText::numbersReadBack()
{
    QFETCH(QByteArray, text);
    QFETCH(int, expected);
    const std::optional<std::int32_t> number = parseFieldNumber(text.toStdString());
    QVERIFY(number.has_value());
    QCOMPARE(*number, expected);
    // No row expects 1, so a fall back to the minimum could not pass for a number read.
    QCOMPARE(readFieldValue(text.toStdString(), 1), expected);
}

void TestFieldText::nonNumbersReadAsTheMinimum_data()
{
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("only spaces") << QByteArray("   ");
    QTest::newRow("lone minus") << QByteArray("-");
    QTest::newRow("lone plus") << QByteArray("+");
    QTest::newRow("two signs") << QByteArray("+-3");
    QTest::newRow("decimal comma") << QByteArray("1,5");
    QTest::newRow("decimal point") << QByteArray("1.5");
    QTest::newRow("trailing space") << QByteArray("12 ");
    QTest::newRow("trailing letter") << QByteArray("12a");
    QTest::newRow("space inside") << QByteArray("1 2");
    QTest::newRow("one past the largest") << QByteArray("2147483648");
    QTest::newRow("one below the smallest") << QByteArray("-2147483649");
    // This is beyond 64 bits as well, so it tests the adding up and not just the final range
    // check.
    QTest::newRow("far too many digits") << QByteArray("99999999999999999999");
    QTest::newRow("lone dollar") << QByteArray("$");
    QTest::newRow("nine hex digits") << QByteArray("$100000000");
    QTest::newRow("not a hex digit") << QByteArray("$1G");
    QTest::newRow("space after dollar") << QByteArray("$ 1");
    QTest::newRow("sign after dollar") << QByteArray("$-1");
    QTest::newRow("hex digits without dollar") << QByteArray("FF");
    QTest::newRow("tab before the number") << QByteArray("\t5");
    // The length is given because QByteArray would otherwise stop at the NUL and hold a plain "5".
    QTest::newRow("NUL after the number") << QByteArray("5\0", 2);
    QTest::newRow("non-ASCII digit") << QByteArray("\xd9\xa3");
}

void TestFieldText::nonNumbersReadAsTheMinimum()
{
    QFETCH(QByteArray, text);
    QVERIFY(!parseFieldNumber(text.toStdString()).has_value());
    QCOMPARE(readFieldValue(text.toStdString(), 1), 1);
    // A second minimum shows that the result follows the argument and is no fixed number.
    QCOMPARE(readFieldValue(text.toStdString(), 0), 0);
}

void TestFieldText::hugeTextsAreQuick()
{
    const std::string digits(10'000, '7');
    const std::string longest(32'767, '1');
    QElapsedTimer timer;
    // Both texts are built by now, so only the reading is timed.
    timer.start();
    QCOMPARE(readFieldValue(digits, 0), 0);
    QCOMPARE(readFieldValue(longest, 1), 1);
    QVERIFY(timer.elapsed() < 10);
}

// Plain functions on strings need no application object.
QTEST_APPLESS_MAIN(TestFieldText)
#include "tst_field_text.moc"
