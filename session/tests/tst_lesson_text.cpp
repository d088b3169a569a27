// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A lesson's text: what is taken (line ends, signs, the size limit) and the
// one message, in Slovak and in English, that says what is wrong with one
// that is refused.
#include "lesson.h"

#include <QStringDecoder>
#include <QTest>

namespace {

const QByteArray Head = "# vlnoplet-lekcia 1\n";

// A size of 1 MiB leaves 1048551 bytes after the first 25: 1046 comment lines of 1002 bytes, then
// one of 459. When a single byte is left, a bare line end fills it, since "#" and a line end need
// two.
QByteArray withSize(qsizetype size)
{
    // Comment lines fill the file to `size` bytes after one step.
    QByteArray bytes = Head + "f1 9\n";
    while (bytes.size() < size) {
        const qsizetype left = size - bytes.size();
        bytes += left > 1 ? "#" + QByteArray(std::min<qsizetype>(left - 2, 1000), 'x') + "\n" : QByteArray("\n");
    }
    return bytes;
}

lesson::Read readOf(const QByteArray &bytes)
{
    // The length is passed along, so a NUL inside the bytes does not end the text early.
    return lesson::read(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

} // namespace

// QtTest runs each test slot once for every row its namesake ending in _data adds, so the two
// names must stay paired. The column names must match those given to QFETCH.
class TestLessonText : public QObject {
    Q_OBJECT

private slots:
    void aRefusalSaysWhatIsWrong_data();
    void aRefusalSaysWhatIsWrong();
    void whatIsTaken_data();
    void whatIsTaken();
};

void TestLessonText::aRefusalSaysWhatIsWrong_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("slovak");
    QTest::addColumn<QString>("english");
    // The length 13 is needed: without it the QByteArray would end at the NUL. The good step
    // before the bad line must not survive either, as the test wants no steps from a refused file.
    QTest::newRow("a NUL inside a line") << Head + QByteArray("f1 9\nf2 1\0 0\n", 13)
                                         << QStringLiteral("riadok 3: obsahuje riadiaci znak U+0000 (NUL)")
                                         << QStringLiteral("line 3: holds the control character U+0000 (NUL)");
    QTest::newRow("an escape inside a comment") << Head + "f1 9 # \x1b[31m\n"
                                                << QStringLiteral("riadok 2: obsahuje riadiaci znak U+001B (ESC)")
                                                << QStringLiteral("line 2: holds the control character U+001B (ESC)");
    QTest::newRow("DEL") << Head + "axes\x7f\n" << QStringLiteral("riadok 2: obsahuje riadiaci znak U+007F (DEL)")
                         << QStringLiteral("line 2: holds the control character U+007F (DEL)");
    QTest::newRow("a control character of Unicode's second set") << Head + "f1 9\xc2\x85\n"
                                                                  << QStringLiteral("riadok 2: obsahuje riadiaci znak U+0085")
                                                                  << QStringLiteral("line 2: holds the control character U+0085");
    QTest::newRow("bytes that are not UTF-8") << Head + "f1 9 # \xe1\n" << QStringLiteral("riadok 2: nie je text v UTF-8")
                                              << QStringLiteral("line 2: not UTF-8 text");
    // The literal is split after the escape because a hex escape takes every hex digit that
    // follows, and the 9 would become part of it. The rows below split theirs for the same reason.
    QTest::newRow("a no-break space between the words")
        << Head + "f1\xc2\xa0" "9\n"
        << QStringLiteral("riadok 2: „f1<U+00A0>9“: nezlomiteľná medzera (U+00A0) namiesto obyčajnej medzery")
        << QStringLiteral("line 2 'f1<U+00A0>9': a no-break space (U+00A0) instead of a plain space");
    QTest::newRow("an em space") << Head + "f2 3\xe2\x80\x83" "0\n"
                                 << QStringLiteral("riadok 2: „f2 3<U+2003>0“: medzera U+2003 namiesto obyčajnej medzery")
                                 << QStringLiteral("line 2 'f2 3<U+2003>0': the space U+2003 instead of a plain space");
    // The message reads left to right: the mark is shown, not obeyed.
    QTest::newRow("a right-to-left override")
        << Head + "f1 \xe2\x80\xae" "52\n"
        << QStringLiteral("riadok 2: „f1 <U+202E>52“: neviditeľný znak U+202E")
        << QStringLiteral("line 2 'f1 <U+202E>52': the invisible character U+202E");
    QTest::newRow("a zero-width space") << Head + "axes\xe2\x80\x8b\n"
                                        << QStringLiteral("riadok 2: „axes<U+200B>“: neviditeľný znak U+200B")
                                        << QStringLiteral("line 2 'axes<U+200B>': the invisible character U+200B");
    // The unknown word "kruh" would be a fault by itself, but the invisible character is the one
    // reported. The quoted text stops before the comment and the space in front of it.
    QTest::newRow("an override in a step that is wrong anyway")
        << Head + "kruh \xe2\x80\xae" "3 # poznámka\n"
        << QStringLiteral("riadok 2: „kruh <U+202E>3“: neviditeľný znak U+202E")
        << QStringLiteral("line 2 'kruh <U+202E>3': the invisible character U+202E");
    // 58 bytes, then a two-byte letter across the 60th byte: cut before it.
    QTest::newRow("a long line cut at a whole character")
        << Head + "kruh " + QByteArray(53, 'x') + "čč\n"
        << QStringLiteral("riadok 2: „kruh %1č…“: neznámy krok (kroky sú f1, f2, res, axes a clear)").arg(QString(53, u'x'))
        << QStringLiteral("line 2 'kruh %1č…': unknown step (use f1, f2, res, axes or clear)").arg(QString(53, u'x'));
    // This line begins with the whole of the expected one, so a test of the prefix alone would let
    // it pass.
    QTest::newRow("another version with more digits") << QByteArray("# vlnoplet-lekcia 12\nf1 9\n")
                                                      << QStringLiteral("riadok 1: chýba „# vlnoplet-lekcia 1“, súbor nie je lekcia")
                                                      << QStringLiteral("line 1: not a lesson (the first line must be "
                                                                        "'# vlnoplet-lekcia 1')");
    // Any int is a valid phase, so only the doubled sign can cause this refusal.
    QTest::newRow("two signs") << Head + "f2 9 +-5\n"
                               << QStringLiteral("riadok 2: „f2 9 +-5“: fáza musí byť celé číslo od -2147483648 do 2147483647")
                               << QStringLiteral("line 2 'f2 9 +-5': the phase must be a 32-bit whole number");
    // The fault belongs to the whole file, so neither message names a line.
    QTest::newRow("one byte past 1 MiB") << withSize((1 << 20) + 1) << QStringLiteral("súbor je väčší ako 1 MiB")
                                         << QStringLiteral("the file is larger than 1 MiB");
}

void TestLessonText::aRefusalSaysWhatIsWrong()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, slovak);
    QFETCH(QString, english);
    const lesson::Read read = readOf(bytes);
    QVERIFY(read.problem);
    QVERIFY(read.steps.empty());
    const std::string said = lesson::slovakMessage(*read.problem);
    // Whole characters only, however the line was cut.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Stateless makes a character cut off at the end an error instead of keeping its bytes for a
    // next call. The decoding happens when the result becomes a QString, so hasError() has to be
    // asked after this.
    const QString decoded = decoder.decode(QByteArrayView(said.data(), qsizetype(said.size())));
    QVERIFY(!decoder.hasError());
    QCOMPARE(decoded, slovak);
    QCOMPARE(QString::fromStdString(lesson::englishMessage(*read.problem)), english);
}

void TestLessonText::whatIsTaken_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("steps");
    // The rows that share this list differ only in how the same three steps are written.
    const QStringList beats{QStringLiteral("f1 9"), QStringLiteral("f2 10 0"), QStringLiteral("res 9 10 0")};
    QTest::newRow("LF") << Head + "f1 9\nf2 10 0\nres 9 10 0\n" << beats;
    QTest::newRow("CRLF") << QByteArray("# vlnoplet-lekcia 1\r\nf1 9\r\nf2 10 0\r\nres 9 10 0\r\n") << beats;
    QTest::newRow("CR alone") << QByteArray("# vlnoplet-lekcia 1\rf1 9\rf2 10 0\rres 9 10 0") << beats;
    // Each pair counts as one line end and each lone CR or LF as another, which leaves blank lines
    // between the steps.
    QTest::newRow("CR and LF mixed, blank lines between")
        << QByteArray("# vlnoplet-lekcia 1\r\rf1 9\n\r\nf2 10 0\r\n\nres 9 10 0\r") << beats;
    // wordsOf writes plain numbers, so "+9" comes back as "9" and "-0" as "0".
    QTest::newRow("a plus sign") << Head + "f1 +9\nf2 +10 +0\nres 9 10 -0\n" << beats;
    // The right-to-left override refused inside a step is accepted here because it stands in a
    // comment.
    QTest::newRow("tabs and comments in any language") << Head + "f1\t9  # rázy \xe2\x80\xae\nf2 10 0\t\nres 9 10 0\n" << beats;
    // The limit itself is still accepted; the refusal rows hold the size one byte larger.
    QTest::newRow("exactly 1 MiB") << withSize(1 << 20) << QStringList{QStringLiteral("f1 9")};
}

void TestLessonText::whatIsTaken()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, steps);
    const lesson::Read read = readOf(bytes);
    // The message is built only if there is a problem, as the optional is empty when the test
    // passes.
    QVERIFY2(!read.problem, read.problem ? lesson::englishMessage(*read.problem).c_str() : "");
    QStringList words;
    for (const plotting::Command &step : read.steps)
        words << QString::fromStdString(plot_steps::wordsOf(step));
    QCOMPARE(words, steps);
}

// No application object is created; the tests only handle text.
QTEST_APPLESS_MAIN(TestLessonText)
#include "tst_lesson_text.moc"
