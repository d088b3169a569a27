// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The explorer while the audio graph really plays (on a sound server of
// the test's own, see desktop/pulse_run.sh): the readout goes with the
// degree being heard and shows where the sound stopped; Escape stops the
// sound and leaves the focus in the plot; the audio graph that ran to the
// end leaves the cursor at 600°, where Right says the end.
#include "form1.h"
#include "plot_sound.h"
#include "plot_view.h"
#include "window_support.h"

#include <QAction>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>

#include <cstdlib>

namespace {

// The degree a readout begins with ("130°: 0,77" is 130).
int degreeOf(const QString &readout)
{
    bool number = false;
    const int degree = readout.section(QChar(0x00b0), 0, 0).toInt(&number);
    return number ? degree : -1;
}

} // namespace

class TestPlayingReadout : public QObject {
    Q_OBJECT

private slots:
    void theReadoutGoesWithTheSound();
};

void TestPlayingReadout::theReadoutGoesWithTheSound()
{
    window_support::Window window;
    QVERIFY(window.show());
    window.click("F1");
    PlotView *plot = window.plot();
    QTest::keyClick(window.button("F1"), Qt::Key_F6);
    QTRY_VERIFY(plot->hasFocus());
    PlotSound &sound = *window.form->findChild<PlotSound *>();
    QTRY_VERIFY_WITH_TIMEOUT(sound.available(), 5000);
    // The server answers, yet nothing of the multimedia libraries is loaded
    // before a sound plays; the first note loads them.
    QVERIFY(!window_support::mapped("libQt6Multimedia"));
    QVERIFY(!PlotSound::outputLoaded());
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(plot, Qt::Key_Right);
    QCOMPARE(plot->readout(), QStringLiteral("10°: 0,17"));
    QVERIFY(PlotSound::outputLoaded());
    QVERIFY(window_support::mapped("libQt6Multimedia"));
    QTRY_VERIFY_WITH_TIMEOUT(!sound.playing(), 3000);

    // K from 10°: at 200° a second the readout shows each degree heard.
    QTest::keyClick(plot, Qt::Key_K);
    QTRY_VERIFY_WITH_TIMEOUT(sound.heardDegree().value_or(0) > 10, 2000);
    QElapsedTimer clock;
    clock.start();
    int compared = 0;
    int worst = 0;
    while (clock.elapsed() < 800) {
        QTest::qWait(20);
        const std::optional<int> heard = sound.heardDegree();
        if (!heard)
            continue;
        worst = std::max(worst, std::abs(degreeOf(plot->readout()) - *heard));
        ++compared;
    }
    QVERIFY2(compared > 20, qPrintable(QString::number(compared)));
    QVERIFY2(worst <= 10, qPrintable(QStringLiteral("the readout was %1° off what was heard").arg(worst)));
    QVERIFY(degreeOf(plot->readout()) > 100);

    // Escape stops it: the focus stays in the plot, the readout where it
    // stopped, and stays there.
    const int before = sound.heardDegree().value_or(-100);
    QTest::keyClick(plot, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!sound.playing(), 1000);
    QVERIFY(plot->hasFocus());
    QTest::qWait(600);
    const int stopped = degreeOf(plot->readout());
    QVERIFY2(std::abs(stopped - before) <= 10, qPrintable(plot->readout()));
    QTest::qWait(300);
    QCOMPARE(degreeOf(plot->readout()), stopped);
    QVERIFY(plot->hasFocus());

    // Played to the end, the cursor is left at 600°: Right says the end.
    QTest::keyClick(plot, Qt::Key_End);
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(plot, Qt::Key_Left);
    QTRY_VERIFY_WITH_TIMEOUT(!sound.playing(), 3000);
    QTest::keyClick(plot, Qt::Key_K);
    QTRY_COMPARE_WITH_TIMEOUT(plot->readout(), QStringLiteral("600°: -0,87"), 3000);
    QTRY_VERIFY_WITH_TIMEOUT(!sound.playing(), 3000);
    QTest::keyClick(plot, Qt::Key_Right);
    QCOMPARE(plot->readout(), QStringLiteral("koniec grafu"));

    // "Zvuk pri pohybe" says the state it is left in.
    QAction *onMove = nullptr;
    for (QAction *action : plot->actions()) {
        if (action->text() == QStringLiteral("Zvuk pri pohybe"))
            onMove = action;
    }
    QVERIFY(onMove && onMove->isChecked());
    const auto announced = [&window] {
        return window.form->findChild<QWidget *>(QStringLiteral("announcer"))->accessibleName();
    };
    onMove->trigger();
    QVERIFY(!onMove->isChecked());
    QTRY_COMPARE(announced(), QStringLiteral("Zvuk pri pohybe vypnutý"));
    onMove->trigger();
    QTRY_COMPARE(announced(), QStringLiteral("Zvuk pri pohybe zapnutý"));
}

QTEST_MAIN(TestPlayingReadout)
#include "tst_playing_readout.moc"
