// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Drives the real window with a long, seeded stream of random use: clicks on
// every drawing button, typing and pasting into the fields, arrow presses and
// holds, wheel turns, focus changes and resizes. The plot must keep its size
// and only ever show the colours the program draws, and memory must settle.
#include "form1.h"
#include "plot_view.h"
#include "spin_edit.h"
#include "window_support.h"

#include "plot_surface.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStyleOptionSpinBox>
#include <QTest>

#include <malloc.h>

#include <array>
#include <memory>
#include <set>

namespace {

constexpr int EventCount = 20'000;
constexpr int WarmUpEvents = 1'000;
constexpr int WarmUpCommands = 2 * 100;
// Holds wait in real time, up to 649 ms each, so this cap keeps their total under 5.2 seconds.
constexpr int MaxHolds = 8;
constexpr qint64 AllowedGrowthKiB = 2 * 1024;
// A fixed seed makes the generator hand out the same draws in each run, so a reported problem can
// be met again. Adding, dropping or reordering a draw changes everything after it.
constexpr quint32 Seed = 20261222;
constexpr QSize LargestWindow{1400, 1000};

constexpr std::array DrawingButtons{"F1", "sinus", "Vysledok", "suradnice", "zmazat"};
constexpr std::array Fields{"ff1", "ff2", "faza"};

// Returns -1 when the status file can't be opened or has no VmRSS line.
qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // The six characters of the label go first, then the padding and the unit: "VmRSS:   51200
        // kB" gives 51200.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// Bytes the program holds from the allocator. Resident size also counts what
// glibc keeps after frees (its mmap threshold rises after the first large
// free, so resized backing stores leave gaps in the heap), which is no leak.
qint64 heapInUseKiB()
{
    // Large blocks are mapped on their own and counted in hblkhd, not in uordblks. Only the sum
    // stays comparable when a block of the same size moves from one kind to the other.
    const struct mallinfo2 info = mallinfo2();
    return qint64((info.uordblks + info.hblkhd) / 1024);
}

// Owns the window under test and the generator that steers it. The caller loops over step(), adds
// up the returned event counts and stops once problem() is no longer empty.
class Soak {
public:
    Soak()
        : random_(Seed)
    {
        form_->show();
    }

    bool ready() { return QTest::qWaitForWindowActive(form_.get()); }

    PlotView *plot() const { return child<PlotView>("Image1"); }

    // Runs one random action and returns how many input events it sent.
    int step()
    {
        // The bounds are cumulative, so each action's share is the distance from the bound before
        // it: 25 % buttons, 20 % typing, 10 % pasting, 15 % arrow keys, 8 % arrow clicks, 6 %
        // wheel, 11 % focus, 5 % resizing. A pick of 60 fails "< 55" and passes "< 70", so it
        // presses an arrow key.
        const quint32 pick = random_.bounded(100u);
        if (pick < 25)
            return clickButton();
        if (pick < 45)
            return typeText();
        if (pick < 55)
            return pasteText();
        if (pick < 70)
            return pressArrowKey();
        if (pick < 78)
            return clickArrow();
        if (pick < 84)
            return turnWheel();
        if (pick < 95)
            return moveFocus();
        return resizeWindow();
    }

    // The window's backing store follows its size: the largest size is
    // reached once early, so later growth means memory the program keeps.
    int resizeToLargest()
    {
        form_->resize(LargestWindow);
        // Lets the resize take effect before the caller goes on to its memory baseline.
        QCoreApplication::processEvents();
        return 1;
    }

    // Empty while all is well; afterwards it keeps the first problem found.
    QString problem() const { return problem_; }
    int commands() const { return commands_; }

private:
    template <typename T>
    T *child(const char *name) const
    {
        return window_support::child<T>(*form_, name);
    }

    SpinEdit *randomField() { return child<SpinEdit>(Fields[random_.bounded(quint32(Fields.size()))]); }

    int clickButton()
    {
        QPushButton *button = child<QPushButton>(DrawingButtons[random_.bounded(quint32(DrawingButtons.size()))]);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        ++commands_;
        // The click is delivered before mouseClick returns, so the image is checked right after
        // the command that may have changed it, and the button's name tells which one it was.
        checkPlot(button->objectName());
        return 1;
    }

    int typeText()
    {
        static const QString keys = QStringLiteral("0123456789+-,.$ aZx");
        SpinEdit *field = randomField();
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(8, field->height() / 2));
        int sent = 1;
        // One time in three the old text is selected first, so that the next character replaces
        // it; otherwise the typing adds to what earlier steps left behind.
        if (random_.bounded(3u) == 0) {
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            ++sent;
        }
        const int length = int(random_.bounded(1u, 8u));
        for (int i = 0; i < length; ++i) {
            // Backspace, Home and Return each get one draw in twenty; the other seventeen type a
            // character from the list.
            const quint32 kind = random_.bounded(20u);
            if (kind == 0)
                QTest::keyClick(field, Qt::Key_Backspace);
            else if (kind == 1)
                QTest::keyClick(field, Qt::Key_Home);
            else if (kind == 2)
                QTest::keyClick(field, Qt::Key_Return);
            else
                QTest::keyClick(field, keys[int(random_.bounded(quint32(keys.size())))].toLatin1());
            ++sent;
        }
        return sent;
    }

    int pasteText()
    {
        // Pieces are joined without separators, so they can form hex ("$" and "FF"), the lowest
        // int ("-" and "2147483648"), numbers too large for an int, or plain junk. The NUL piece
        // is a real one-character string.
        static const QString pieces[] = {QStringLiteral("7"), QStringLiteral("-"), QStringLiteral("+"),
                                         QStringLiteral("$"), QStringLiteral("FF"), QStringLiteral(" "),
                                         QStringLiteral("2147483648"), QStringLiteral("á"), QString(QChar(0)),
                                         QStringLiteral("25"), QStringLiteral("99999999999")};
        QString text;
        const int count = int(random_.bounded(0u, 6u));
        for (int i = 0; i < count; ++i)
            text += pieces[random_.bounded(quint32(std::size(pieces)))];
        QGuiApplication::clipboard()->setText(text);
        SpinEdit *field = randomField();
        field->setFocus();
        // Selecting everything first makes the paste replace the field's text instead of growing
        // it step after step.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        return 2;
    }

    int pressArrowKey()
    {
        SpinEdit *field = randomField();
        field->setFocus();
        QTest::keyClick(field, random_.bounded(2u) ? Qt::Key_Up : Qt::Key_Down);
        return 1;
    }

    int clickArrow()
    {
        SpinEdit *field = randomField();
        const QStyle::SubControl arrow = random_.bounded(2u) ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown;
        const QPoint centre = window_support::arrowCentre(field, arrow);
        QTest::mousePress(field, Qt::LeftButton, Qt::NoModifier, centre);
        // A few real holds, each past the first repeat, let the auto-repeat
        // run; the rest are quick clicks.
        if (holds_ < MaxHolds && random_.bounded(40u) == 0) {
            ++holds_;
            // 420 to 649 ms, just past the 400 ms that the spin edit test expects before the first
            // repeat. qWait keeps the event loop running, without which the repeat timer could not
            // fire.
            QTest::qWait(int(random_.bounded(420u, 650u)));
        }
        QTest::mouseRelease(field, Qt::LeftButton, Qt::NoModifier, centre);
        return 2;
    }

    int turnWheel()
    {
        SpinEdit *field = randomField();
        // The upper bound is exclusive, so this gives -360 to 360: up to three notches of 120
        // either way, with zero and parts of a notch among them.
        const int delta = int(random_.bounded(-360, 361));
        const Qt::KeyboardModifiers modifiers = random_.bounded(4u) ? Qt::NoModifier : Qt::ControlModifier;
        window_support::sendWheel(field, delta, modifiers);
        return 1;
    }

    int moveFocus()
    {
        // With no focused widget the key goes to the window itself.
        QWidget *focused = QApplication::focusWidget() ? QApplication::focusWidget() : form_.get();
        const quint32 how = random_.bounded(3u);
        if (how == 0)
            QTest::keyClick(focused, Qt::Key_Tab);
        else if (how == 1)
            QTest::keyClick(focused, Qt::Key_Backtab, Qt::ShiftModifier);
        else
            randomField()->setFocus();
        return 1;
    }

    int resizeWindow()
    {
        // Both upper bounds are exclusive, so the size stays below LargestWindow and needs no
        // larger backing store than the one reached before the baseline.
        form_->resize(int(random_.bounded(120u, quint32(LargestWindow.width()))),
                      int(random_.bounded(120u, quint32(LargestWindow.height()))));
        QCoreApplication::processEvents();
        return 1;
    }

    void checkPlot(const QString &after)
    {
        if (!problem_.isEmpty())
            return;
        const QImage &image = plot()->surface()->image();
        if (image.size() != QSize(613, 509)) {
            problem_ = QStringLiteral("the plot changed its size after %1").arg(after);
            return;
        }
        // The text colour comes from the desktop's palette, so it is looked up rather than fixed
        // like the others.
        const QRgb windowText = QApplication::palette().color(QPalette::WindowText).rgb();
        const std::set<QRgb> drawn{qRgb(255, 255, 255), qRgb(0, 128, 0), qRgb(0, 0, 255),
                                   qRgb(255, 0, 0),     qRgb(0, 0, 0),   windowText};
        for (int y = 0; y < image.height(); ++y) {
            // Reads four bytes per pixel, which holds only while the image has a 32-bit format.
            const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                // Testing for white first spares the set lookup for background pixels; there are
                // 613 x 509 = 312,017 pixels to go through on each call. Alpha is compared too, so
                // a blended or partly transparent pixel counts as foreign.
                if (row[x] != 0xFFFFFFFF && !drawn.count(row[x])) {
                    problem_ = QStringLiteral("(%1, %2) has a colour the program never draws, after %3")
                                   .arg(x).arg(y).arg(after);
                    return;
                }
            }
        }
    }

    std::unique_ptr<TForm1> form_ = std::make_unique<TForm1>();
    QRandomGenerator random_;
    QString problem_;
    int commands_ = 0;
    int holds_ = 0;
};

} // namespace

class TestSoak : public QObject {
    Q_OBJECT

private slots:
    void randomUseKeepsThePlotSound();
};

void TestSoak::randomUseKeepsThePlotSound()
{
    Soak soak;
    QVERIFY(soak.ready());
    QElapsedTimer clock;
    clock.start();

    // Warm once undo keeps all it ever keeps (two hundred steps at most,
    // replayed from one of two pictures).
    int events = soak.resizeToLargest();
    while (events < WarmUpEvents || soak.commands() < WarmUpCommands)
        events += soak.step();
    const int warmEvents = events;
    const qint64 warmResidentKiB = residentKiB();
    const qint64 warmHeapKiB = heapInUseKiB();
    while (events < EventCount && soak.problem().isEmpty())
        events += soak.step();
    const qint64 endResidentKiB = residentKiB();
    const qint64 endHeapKiB = heapInUseKiB();

    QVERIFY2(soak.problem().isEmpty(), qPrintable(soak.problem()));
    qInfo("%d events, %d drawing commands, %.1f s", events, soak.commands(), double(clock.elapsed()) / 1000.0);
    qInfo("after %d events: heap in use %lld KiB, resident %lld KiB; at the end: %lld KiB, %lld KiB", warmEvents,
          warmHeapKiB, warmResidentKiB, endHeapKiB, endResidentKiB);
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer holds freed memory in quarantine, so the resident size
    // says nothing here; LeakSanitizer checks for leaks at exit instead.
    qInfo("memory growth not judged under AddressSanitizer");
#else
    QVERIFY2(endHeapKiB - warmHeapKiB < AllowedGrowthKiB,
             qPrintable(QStringLiteral("heap in use grew by %1 KiB").arg(endHeapKiB - warmHeapKiB)));
#endif
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
