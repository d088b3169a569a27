// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A lesson read from a file or a saved picture: the picture's limits and
// chunks, and a pipe swapped in for the file while it is being opened,
// which must never make the opening wait.
#include "lesson_file.h"

#include "picture_output.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray Beats = "# vlnoplet-lekcia 1\nf1 9\nf2 10 0\nres 9 10 0\n";

QByteArray picture(const QByteArray &lesson)
{
    QImage image(613, 509, QImage::Format_RGB32);
    image.fill(Qt::white);
    return picture_output::pngBytes(image, QStringLiteral("Graf: F1 (frekvencia 9)."), lesson);
}

void appendBigEndian(QByteArray &bytes, quint32 value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += char((value >> shift) & 0xff);
}

// A chunk of another program's, with a CRC that does not match, put right
// after the header chunk.
QByteArray withBadForeignChunk(QByteArray png)
{
    QByteArray chunk;
    appendBigEndian(chunk, 5);
    chunk += "zzZzhello";
    appendBigEndian(chunk, 0x12345678);
    constexpr qsizetype AfterHeader = 8 + 25;
    png.insert(AfterHeader, chunk);
    return png;
}

// The lesson's text changed after its CRC was written.
QByteArray withDamagedLesson(QByteArray png)
{
    const qsizetype at = png.indexOf("f2 10 0");
    png[at + 1] = '1';
    return png;
}

QString written(const QTemporaryDir &folder, const QByteArray &bytes)
{
    const QString path = folder.filePath(QStringLiteral("lekcia"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

} // namespace

class TestLessonFile : public QObject {
    Q_OBJECT

private slots:
    void aPictureGivesItsLesson_data();
    void aPictureGivesItsLesson();
    void aPipeSwappedInNeverWaits();
};

void TestLessonFile::aPictureGivesItsLesson_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<int>("steps");
    QTest::newRow("a saved picture") << picture(Beats) << QString() << 3;
    QTest::newRow("another chunk's bad CRC does not hide the lesson") << withBadForeignChunk(picture(Beats))
                                                                      << QString() << 3;
    QTest::newRow("the lesson chunk's bad CRC") << withDamagedLesson(picture(Beats))
                                                << QStringLiteral("lekcia v obrázku je poškodená (nesedí jej kontrolný súčet)")
                                                << 0;
    QTest::newRow("no lesson") << picture({})
                               << QStringLiteral("obrázok neobsahuje lekciu (uložil ho iný program alebo v ňom je viac "
                                                 "ako 50 príkazov od zmazania)")
                               << 0;
    QTest::newRow("a lesson past 1 MiB in a small picture")
        << picture(Beats + QByteArray((1 << 20) - Beats.size() - 1, '#') + "\n#\n")
        << QStringLiteral("lekcia v obrázku je väčšia ako 1 MiB") << 0;
    QTest::newRow("a lesson of exactly 1 MiB") << picture(Beats + QByteArray((1 << 20) - Beats.size() - 1, '#') + "\n")
                                               << QString() << 3;
    // Refused by its size alone, whatever it holds.
    QByteArray large = picture(Beats);
    large.insert(8, QByteArray((32 << 20) - large.size() + 1, '\0'));
    QTest::newRow("a picture one byte past 32 MiB") << large << QStringLiteral("obrázok je väčší ako 32 MiB") << 0;
}

void TestLessonFile::aPictureGivesItsLesson()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, refusal);
    QFETCH(int, steps);
    QTemporaryDir folder;
    const QString path = written(folder, bytes);
    QVERIFY(!path.isEmpty());
    const lesson_file::Opened opened = lesson_file::open(path);
    QCOMPARE(opened.message(), refusal);
    QCOMPARE(opened.ok(), refusal.isEmpty());
    QCOMPARE(int(opened.lesson.steps.size()), steps);
}

void TestLessonFile::aPipeSwappedInNeverWaits()
{
    QTemporaryDir folder;
    const QByteArray name = QFile::encodeName(folder.filePath(QStringLiteral("lekcia.vlnoplet")));
    const QByteArray pipe = QFile::encodeName(folder.filePath(QStringLiteral("pipe")));
    const QByteArray file = QFile::encodeName(folder.filePath(QStringLiteral("file")));
    QVERIFY(!written(folder, Beats).isEmpty());
    QCOMPARE(::rename(QFile::encodeName(folder.filePath(QStringLiteral("lekcia"))).constData(), name.constData()), 0);

    // A lesson and a pipe take turns at the name, as fast as they can.
    std::atomic<bool> done = false;
    std::atomic<int> swaps = 0;
    std::thread swapper([&] {
        while (!done) {
            if (::mkfifo(pipe.constData(), 0600) == 0 && ::rename(pipe.constData(), name.constData()) == 0)
                ++swaps;
            if (FILE *out = std::fopen(file.constData(), "wb")) {
                std::fwrite(Beats.constData(), 1, std::size_t(Beats.size()), out);
                std::fclose(out);
                if (::rename(file.constData(), name.constData()) == 0)
                    ++swaps;
            }
        }
    });
    QElapsedTimer clock;
    clock.start();
    int lessons = 0;
    int refused = 0;
    int opens = 0;
    // Many openings across many swaps, in a bounded time.
    for (; (opens < 2000 || swaps < 1000) && clock.elapsed() < 10000; ++opens) {
        const lesson_file::Opened opened = lesson_file::open(QFile::decodeName(name));
        if (opened.ok() && opened.lesson.steps.size() == 3)
            ++lessons;
        else if (opened.message() == QStringLiteral("nie je to obyčajný súbor"))
            ++refused;
    }
    done = true;
    swapper.join();
    // Had one opening waited on a pipe, it would wait still.
    QVERIFY2(clock.elapsed() < 20000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(lessons + refused, opens);
    QVERIFY2(lessons > 0 && refused > 0 && swaps >= 1000,
             qPrintable(QStringLiteral("%1 lessons, %2 pipes, %3 swaps").arg(lessons).arg(refused).arg(swaps)));
}

QTEST_APPLESS_MAIN(TestLessonFile)
#include "tst_lesson_file.moc"
