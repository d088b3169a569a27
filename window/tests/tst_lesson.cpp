// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Lessons in the window: a file refused whole with its line named and
// nothing drawn; a good one drawn step by step and at once, pixel for
// pixel as plot-render draws it; saving a lesson and a picture, and
// opening them again to the same picture.
#include "form1.h"
#include "picture_keeper.h"
#include "plot_view.h"
#include "spin_edit.h"
#include "window_support.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <QElapsedTimer>

#include <algorithm>
#include <ctime>

#include <sys/resource.h>
#include <functional>

using window_support::Window;

namespace {

// Carries what a reader must tolerate: a byte order mark, CRLF ends, a comment line, an empty
// line, one of blanks only, and a comment after a step. Four steps remain, the "4 kroky" the tests
// expect.
const QByteArray GoodLesson = "\xEF\xBB\xBF# vlnoplet-lekcia 1\r\n"
                              "# Rázy: F1 = 9, F2 = 10 a ich súčet\r\n"
                              "\r\n"
                              "f1 9\r\n"
                              "f2 10 0   # druhý kmit\r\n"
                              "  \r\n"
                              "res 9 10 0\r\n"
                              "axes\r\n";

// A window whose dialogs are answered by code. Without an answer, a test that opens a dialog would
// have nobody to close it.
struct LessonWindow : Window {
    // Every dialog the keeper opens is answered by `answer`.
    void answerDialogs(std::function<void(QDialog *)> answer) const
    {
        // The answer is put off to the next turn of the event loop, so it acts on a dialog already
        // running and not from within the signal. The form and the dialog are the contexts, so
        // nothing is called once they are gone. Whatever `answer` captures by reference must live
        // as long as dialogs can open.
        QObject::connect(&form->keeper(), &PictureKeeper::dialogOpened, form.get(), [answer](QDialog *dialog) {
            QTimer::singleShot(0, dialog, [dialog, answer] { answer(dialog); });
        });
    }
    // Back to the window after a dialog, as the desktop gives it back.
    bool activate() const
    {
        // The shortcuts the tests press need an active window, and a closed dialog may have left
        // none. The result is false when the window does not become active in time.
        form->activateWindow();
        return QTest::qWaitForWindowActive(form.get());
    }
    QString announced() const
    {
        // The announced text is kept as the accessible name of the child "announcer", so this
        // gives the latest announcement only. That child must exist, as the pointer is not
        // checked.
        return form->findChild<QWidget *>(QStringLiteral("announcer"))->accessibleName();
    }
};

// Writes `bytes` unchanged and gives the full path, or an empty string when the file can't be
// opened or is written short. The file is closed on return, so the window or the tool can read it
// at once.
QString written(QTemporaryDir &folder, const QString &name, const QByteArray &bytes)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

// What plot-render draws of `arguments`.
QImage rendered(const QStringList &arguments)
{
    // The folder and the picture in it are deleted on return; the image has been read into memory
    // by then.
    QTemporaryDir folder;
    const QString out = folder.filePath(QStringLiteral("out.png"));
    QProcess tool;
    // "OUT" marks where the picture's path goes: after the lesson's path with --lesson, before the
    // steps otherwise. It is replaced anywhere in any argument, so no other argument may contain
    // it. The list is copied because the replacement works in place.
    tool.start(QStringLiteral(PLOT_RENDER_PATH), QStringList(arguments).replaceInStrings(QStringLiteral("OUT"), out));
    // A tool that does not start, takes over 20 s or fails gives a null image. Waiting here also
    // reaps the process, which the processor time measured in the long test depends on.
    if (!tool.waitForFinished(20000) || tool.exitCode() != 0)
        return {};
    // Both sides of a comparison are brought to one format, since images of different formats do
    // not compare equal.
    return QImage(out).convertToFormat(QImage::Format_RGB32);
}

QImage shown(const Window &window)
{
    return window.picture().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestLesson : public QObject {
    Q_OBJECT

private slots:
    // Not a test of its own: Qt Test calls the slot with the suffix _data first and then runs the
    // test of the same name once for each row.
    void aBadLessonIsRefusedWhole_data();
    void aBadLessonIsRefusedWhole();
    void aLessonIsDrawnStepByStepAndAtOnce();
    void aLessonOverADrawingCanBeUndone();
    void aSavedLessonAndPictureOpenToTheSamePicture();
    void aLongRestIsDrawnWhileTheWindowAnswers();
    void aStepShowsItsInputsInItsOwnFields();
};

void TestLesson::aBadLessonIsRefusedWhole_data()
{
    // The names and types of the columns must match the QFETCH lines of the test.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    const QByteArray head = "# vlnoplet-lekcia 1\n";
    // Comments count as lines: the head is 1, "f1 9" is 2, the comment 3 and "kruh 3" is 4.
    QTest::newRow("an unknown step") << head + "f1 9\n# a comment\nkruh 3\n"
                                     << QStringLiteral("riadok 4: „kruh 3“: neznámy krok (kroky sú f1, f2, res, axes a clear)");
    QTest::newRow("f1 25") << head + "axes\n\nf1 25\n" << QStringLiteral("riadok 4: „f1 25“: frekvencia musí byť 1 až 20");
    QTest::newRow("a phase past 32 bits")
        << head + "f2 3 99999999999\n"
        << QStringLiteral("riadok 2: „f2 3 99999999999“: fáza musí byť celé číslo od -2147483648 do 2147483647");
    QTest::newRow("a step without its inputs") << head + "res 9 10\n" << QStringLiteral("riadok 2: „res 9 10“: má byť „res F1 F2 FÁZA“");
    // The literal is split because "E" is a hexadecimal digit and would be taken into the \x7f
    // escape. The length of 12 is given because the bytes contain zeros, at the first of which the
    // array would otherwise end.
    QTest::newRow("a binary file") << QByteArray("\x7f" "ELF\x02\x01\x01\x00\x00\x00\xff\xfe", 12)
                                   << QStringLiteral("riadok 1: chýba „# vlnoplet-lekcia 1“, súbor nie je lekcia");
    // The byte E1 opens a sequence of three that the line end breaks off. It stands in a comment,
    // and the file is still refused.
    QTest::newRow("not UTF-8 after the first line") << head + "f1 9\nf2 1 0 # \xe1\n"
                                                   << QStringLiteral("riadok 3: nie je text v UTF-8");
    // 2 << 20 is 2,097,152 bytes, all one comment line. The size is reported, not the lack of
    // steps, and no line is named.
    QTest::newRow("2 MiB") << head + QByteArray(2 << 20, '#') << QStringLiteral("súbor je väčší ako 1 MiB");
    // An empty file is told as one without its first line, not as one without steps.
    QTest::newRow("an empty file") << QByteArray() << QStringLiteral("riadok 1: chýba „# vlnoplet-lekcia 1“, súbor nie je lekcia");
    QTest::newRow("no first line") << QByteArray("f1 9\nf2 10 0\n")
                                   << QStringLiteral("riadok 1: chýba „# vlnoplet-lekcia 1“, súbor nie je lekcia");
    QTest::newRow("another version") << QByteArray("# vlnoplet-lekcia 2\nf1 9\n")
                                     << QStringLiteral("riadok 1: chýba „# vlnoplet-lekcia 1“, súbor nie je lekcia");
    QTest::newRow("no steps") << head + "# nothing\n" << QStringLiteral("lekcia nemá žiadny krok");
}

void TestLesson::aBadLessonIsRefusedWhole()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QTemporaryDir folder;
    const QString path = written(folder, QStringLiteral("zla.vlnoplet"), bytes);
    QVERIFY(!path.isEmpty());
    LessonWindow window;
    QVERIFY(window.show());
    // One command is drawn first, so that a refused file has something it could spoil.
    window.type("ff1", QStringLiteral("7"));
    window.click("F1");
    const QImage before = shown(window);
    QString said;
    window.answerDialogs([&said](QDialog *dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            said = box->text();
            box->accept();
        }
    });
    // The message is compared straight after this call, so the call has to last until the dialog
    // is answered.
    window.form->openLesson(path);
    QCOMPARE(said, QStringLiteral("Lekciu „zla.vlnoplet“ sa nedá otvoriť: %1. Nič sa nenakreslilo.").arg(message));
    // Nothing of it is drawn, and the drawing stays.
    QCOMPARE(shown(window), before);
    // Still the one F1 command: the refused file left nothing in the record either.
    QCOMPARE(window.form->record().entries().size(), std::size_t(1));
    QVERIFY(window.activate());
    // F8 finds no lesson, so the steps before the bad line were not kept.
    QTest::keyClick(window.button("F1"), Qt::Key_F8);
    QCOMPARE(window.announced(), QStringLiteral("Nie je otvorená žiadna lekcia."));
}

void TestLesson::aLessonIsDrawnStepByStepAndAtOnce()
{
    QTemporaryDir folder;
    const QString path = written(folder, QStringLiteral("rázy.vlnoplet"), GoodLesson);
    // The tool is checked against itself first: the lesson file and the same four steps given as
    // arguments must draw one picture, which then serves as the measure for the window.
    const QImage byLesson = rendered({QStringLiteral("--lesson"), path, QStringLiteral("OUT")});
    const QImage bySteps = rendered({QStringLiteral("OUT"), QStringLiteral("f1 9"), QStringLiteral("f2 10 0"),
                                     QStringLiteral("res 9 10 0"), QStringLiteral("axes")});
    // Two null images would compare equal, so a tool that failed both times has to be caught here.
    QVERIFY(!byLesson.isNull());
    QCOMPARE(byLesson, bySteps);

    LessonWindow window;
    QVERIFY(window.show());
    const QImage blank = shown(window);
    window.form->openLesson(path);
    // Opening draws nothing yet.
    QCOMPARE(shown(window), blank);
    QCOMPARE(window.announced(), QStringLiteral("Lekcia „rázy.vlnoplet“ otvorená: 4 kroky. Ďalší krok: F8, zvyšok: Shift+F8."));
    // The step is told without the comment that follows it in the file, as "f2 10 0" shows.
    const QStringList said{QStringLiteral("Krok 1 z 4: f1 9, F1 (frekvencia 9)"),
                           QStringLiteral("Krok 2 z 4: f2 10 0, F2 (frekvencia 10, fáza 0°)"),
                           QStringLiteral("Krok 3 z 4: res 9 10 0, súčet (frekvencie 9 a 10, fáza 0°)"),
                           QStringLiteral("Krok 4 z 4: axes, súradnicové osi")};
    for (const QString &step : said) {
        // The teacher's key, wherever the focus is.
        QTest::keyClick(window.button("Koniec"), Qt::Key_F8);
        QCOMPARE(window.announced(), step);
    }
    QCOMPARE(shown(window), byLesson);
    // The fields show the last step with inputs: the sum's.
    QCOMPARE(window.text("ff1"), QStringLiteral("9"));
    QCOMPARE(window.text("ff2"), QStringLiteral("10"));
    QVERIFY(window.form->windowTitle().endsWith(QStringLiteral("krok 4 z 4: axes")));
    QTest::keyClick(window.button("Koniec"), Qt::Key_F8);
    QCOMPARE(window.announced(), QStringLiteral("Lekcia je na konci."));
    // Undo takes a step back as it takes a typed command.
    QTest::keyClick(window.button("Koniec"), Qt::Key_Z, Qt::ControlModifier);
    // Only the axes are gone: the picture equals one drawn from the first three steps.
    QCOMPARE(shown(window), rendered({QStringLiteral("OUT"), QStringLiteral("f1 9"), QStringLiteral("f2 10 0"),
                                      QStringLiteral("res 9 10 0")}));

    // Again, all at once.
    window.click("zmazat");
    // Opening the file again starts it from its first step, so the rest is all four steps.
    window.form->openLesson(path);
    QTest::keyClick(window.button("Koniec"), Qt::Key_F8, Qt::ShiftModifier);
    QCOMPARE(window.announced(), QStringLiteral("Zvyšok lekcie nakreslený: 4 kroky; lekcia je na konci."));
    QCOMPARE(shown(window), byLesson);
}

void TestLesson::aLessonOverADrawingCanBeUndone()
{
    QTemporaryDir folder;
    const QString path = written(folder, QStringLiteral("rázy.vlnoplet"), GoodLesson);
    LessonWindow window;
    QVERIFY(window.show());
    window.type("ff1", QStringLiteral("3"));
    window.click("F1");
    window.click("suradnice");
    const QImage drawing = shown(window);
    // Opening clears the earlier drawing as one command that can be undone, so a single Ctrl+Z
    // brings back both F1 and the axes.
    window.form->openLesson(path);
    QVERIFY(window.announced().endsWith(QStringLiteral("Predošlý graf je zmazaný, Ctrl+Z ho vráti.")));
    QTest::keyClick(window.button("Koniec"), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(shown(window), drawing);
    // The record is compared as well as the pixels, because later commands and saving build on it.
    QCOMPARE(QString::fromStdString(window.form->record().sentence()),
             QStringLiteral("Graf: F1 (frekvencia 3); súradnicové osi."));
}

void TestLesson::aSavedLessonAndPictureOpenToTheSamePicture()
{
    QTemporaryDir folder;
    LessonWindow window;
    QVERIFY(window.show());
    window.type("ff1", QStringLiteral("9"));
    window.type("ff2", QStringLiteral("11"));
    window.type("faza", QStringLiteral("-45"));
    window.click("F1");
    window.click("sinus");
    window.click("suradnice");
    window.click("Vysledok");
    const QImage drawing = shown(window);
    // Captured by reference, so one answer serves both saves; it must be set before each of them.
    QString saveAs;
    QString title;
    window.answerDialogs([&saveAs, &title](QDialog *dialog) {
        if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
            title = files->windowTitle();
            files->selectFile(saveAs);
            // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so
            // the file dialog's own version still runs.
            static_cast<QDialog *>(files)->accept();
        }
    });
    // The name has no suffix; the keeper is expected to add ".vlnoplet".
    saveAs = folder.filePath(QStringLiteral("moja"));
    window.form->keeper().save(PictureKeeper::Format::Lesson);
    QCOMPARE(title, QStringLiteral("Uložiť lekciu (príkazy od posledného zmazania)"));
    QFile lesson(saveAs + QStringLiteral(".vlnoplet"));
    QVERIFY(lesson.open(QIODevice::ReadOnly));
    // The exact bytes: line feeds only, no byte order mark, F1 without a phase, and the commands
    // in the order they were clicked.
    QCOMPARE(lesson.readAll(), QByteArray("# vlnoplet-lekcia 1\nf1 9\nf2 11 -45\naxes\nres 9 11 -45\n"));
    saveAs = folder.filePath(QStringLiteral("obraz.png"));
    window.form->keeper().save(PictureKeeper::Format::Png);

    window.click("zmazat");
    // The path comes from `lesson` because `saveAs` now names the picture.
    window.form->openLesson(lesson.fileName());
    QVERIFY(window.activate());
    QTest::keyClick(window.button("Koniec"), Qt::Key_F8, Qt::ShiftModifier);
    QCOMPARE(shown(window), drawing);

    // The picture opens drawn whole.
    window.click("zmazat");
    // The same call takes a picture, and its four steps are drawn without F8.
    window.form->openLesson(saveAs);
    QCOMPARE(shown(window), drawing);
    QCOMPARE(window.announced(), QStringLiteral("Obrázok „obraz.png“ znova nakreslený: 4 kroky."));
    QCOMPARE(QImage(saveAs).convertToFormat(QImage::Format_RGB32), drawing);
}

void TestLesson::aLongRestIsDrawnWhileTheWindowAnswers()
{
    // Sanitizer builds stretch the time limits (QtTests.cmake).
    const int factor = std::max(1, qEnvironmentVariableIntValue("QTEST_FUNCTION_TIMEOUT") / 30000);
    // 100,000 steps: curves of every band, axes and clearings.
    const QByteArray cycle = "f1 9\nf2 10 90\nres 9 10 90\naxes\nf1 3\nclear\nf2 7 -45\nres 2 3 0\n";
    // The cycle has 8 steps, so 12,500 rounds make 100,000. Keep this a multiple of 8, or the
    // counts in the announcement and the title no longer fit.
    constexpr int Steps = 100'000;
    QByteArray bytes = "# vlnoplet-lekcia 1\n";
    for (int i = 0; i < Steps / 8; ++i)
        bytes += cycle;
    QTemporaryDir folder;
    const QString path = written(folder, QStringLiteral("dlhá.vlnoplet"), bytes);
    // Without its last step the lesson has 99,999 steps, which is what the window must show after
    // one undo.
    bytes.chop(QByteArray("res 2 3 0\n").size());
    const QString allButLast = written(folder, QStringLiteral("bez-posledného.vlnoplet"), bytes);
    // plot-render's own processor time for the same drawing, as a measure
    // of this machine now: the window may take 2 s, or twice as long as
    // the tool where the machine draws slower (the sanitizers, or another
    // busy thread on the same core).
    const auto childrenMilliseconds = [] {
        rusage usage{};
        // Counts only children that have ended and been waited for, as rendered() does.
        getrusage(RUSAGE_CHILDREN, &usage);
        return qint64(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000 +
               (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
    };
    // The sum includes the tool's runs in earlier tests, so only the difference belongs to this
    // one.
    const qint64 beforeTool = childrenMilliseconds();
    const QImage whole = rendered({QStringLiteral("--lesson"), path, QStringLiteral("OUT")});
    const qint64 tool = childrenMilliseconds() - beforeTool;
    QVERIFY(!whole.isNull());
    // With a factor of 1, a tool time of 700 ms allows 2000 ms and one of 1500 ms allows 3000 ms.
    const qint64 allowed = std::max(2000 * qint64(factor), tool * 2);

    LessonWindow window;
    QVERIFY(window.show());
    window.form->openLesson(path);
    // The number may be written with or without grouped digits.
    QVERIFY(window.announced().contains(QStringLiteral("100000 krokov")) ||
            window.announced().contains(QStringLiteral("100 000 krokov")));
    // Counted in the GUI thread's own processor time, which other work on
    // a loaded machine does not stretch: the whole, and the most spent at
    // once away from the event loop.
    const auto cpuMilliseconds = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
    };
    qint64 longestAway = 0;
    qint64 lastTick = 0;
    QTimer ticker;
    ticker.setInterval(5);
    // No tick comes while the thread is busy, so the processor time between two ticks is the time
    // away. With ticks at 40 ms and 130 ms, the window was away for 90 ms.
    connect(&ticker, &QTimer::timeout, &ticker, [&] {
        const qint64 now = cpuMilliseconds();
        longestAway = std::max(longestAway, now - lastTick);
        lastTick = now;
    });
    // Measures `act` and the work it leaves to the event loop. `lastTick` is set before `act`, so
    // work done inside it counts as time away. After 10 s times the factor it gives up and returns
    // what was used; the checks that follow then fail on the picture.
    const auto timed = [&](const std::function<void()> &act, const std::function<bool()> &finished) {
        QElapsedTimer clock;
        clock.start();
        const qint64 start = cpuMilliseconds();
        lastTick = start;
        ticker.start();
        longestAway = 0;
        act();
        // qWait runs the event loop, without which neither the ticker nor drawing left to the loop
        // would advance.
        while (!finished() && clock.elapsed() < 10000 * factor)
            QTest::qWait(5);
        ticker.stop();
        qInfo("%lld ms of the clock", clock.elapsed());
        return cpuMilliseconds() - start;
    };

    const qint64 rest = timed([&] { QTest::keyClick(window.button("Koniec"), Qt::Key_F8, Qt::ShiftModifier); },
                              [&] { return window.announced().startsWith(QStringLiteral("Zvyšok lekcie nakreslený")); });
    qInfo("the rest of 100,000 steps: %lld ms (plot-render: %lld ms), the window away at most %lld ms", rest, tool,
          longestAway);
    QVERIFY2(rest < allowed, qPrintable(QStringLiteral("the rest took %1 ms, plot-render %2 ms").arg(rest).arg(tool)));
    QVERIFY2(longestAway < 250 * factor, qPrintable(QStringLiteral("the window did not answer for %1 ms").arg(longestAway)));
    QCOMPARE(shown(window), whole);
    QVERIFY(window.form->windowTitle().endsWith(QStringLiteral("krok 100000 z 100000: res 2 3 0")));

    // Undoing one step of a long lesson is allowed the same time as drawing all of it, and must
    // leave the window answering too.
    const qint64 undo = timed([&] { QTest::keyClick(window.button("Koniec"), Qt::Key_Z, Qt::ControlModifier); },
                              [&] { return window.announced().startsWith(QStringLiteral("Späť")); });
    qInfo("undoing its last step: %lld ms, the window away at most %lld ms", undo, longestAway);
    QVERIFY2(undo < allowed, qPrintable(QStringLiteral("undoing took %1 ms").arg(undo)));
    QVERIFY2(longestAway < 250 * factor, qPrintable(QStringLiteral("the window did not answer for %1 ms").arg(longestAway)));
    QCOMPARE(shown(window), rendered({QStringLiteral("--lesson"), allButLast, QStringLiteral("OUT")}));

    // A key while the rest is being drawn comes after all of it.
    window.form->openLesson(path);
    QTest::keyClick(window.button("Koniec"), Qt::Key_F8, Qt::ShiftModifier);
    // Lets the drawing get under way, so that the next key comes in the middle of it.
    QTest::qWait(50);
    QTest::keyClick(window.button("Koniec"), Qt::Key_F8);
    // There is no waiting before this check: the key press itself has to finish the rest and then
    // find the lesson at its end.
    QCOMPARE(window.announced(), QStringLiteral("Lekcia je na konci."));
    QCOMPARE(shown(window), whole);
}

void TestLesson::aStepShowsItsInputsInItsOwnFields()
{
    QTemporaryDir folder;
    // F1 is used twice with other steps between, to show that a step leaves alone the fields it
    // has no input for.
    const QString path = written(folder, QStringLiteral("polia.vlnoplet"),
                                 "# vlnoplet-lekcia 1\nf1 4\nf2 13 30\naxes\nf1 6\nres 2 3 -90\n");
    LessonWindow window;
    QVERIFY(window.show());
    window.form->openLesson(path);
    // F1, F2 and the phase after each step.
    const QList<QStringList> fields{{"4", "1", "0"}, {"4", "13", "30"}, {"4", "13", "30"}, {"6", "13", "30"},
                                    {"2", "3", "-90"}};
    // "f1 4" leaves the other fields at 1 and 0, "axes" changes nothing, "f1 6" keeps 13 and 30
    // from the second step, and "res" sets all three.
    for (const QStringList &expected : fields) {
        QTest::keyClick(window.button("Koniec"), Qt::Key_F8);
        // The outer parentheses keep the commas in the braces from splitting the macro's
        // arguments.
        QCOMPARE((QStringList{window.text("ff1"), window.text("ff2"), window.text("faza")}), expected);
    }
}

// Makes the main function with its application object. The moc output is included after it because
// the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestLesson)
#include "tst_lesson.moc"
