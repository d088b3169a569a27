#include "axes_and_clearing.h"
#include "curves.h"
#include "plot_surface.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run {
    int exitCode;
    QString errors;
};

Run render(const QString &out, const QStringList &steps)
{
    QProcess process;
    process.start(QStringLiteral(PLOT_RENDER_PATH), QStringList{out} + steps);
    process.waitForFinished();
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardError())};
}

} // namespace

class TestPlotRender : public QObject {
    Q_OBJECT

private slots:
    void drawsEveryStepInOrder();
    void rejectsBadSteps_data();
    void rejectsBadSteps();
};

void TestPlotRender::drawsEveryStepInOrder()
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("plot.png"));
    const Run run = render(out, {QStringLiteral("f1 2"), QStringLiteral("f2 3 -45"), QStringLiteral("axes"),
                                 QStringLiteral("res 2 3 -45"), QStringLiteral("clear"), QStringLiteral("f1 1"),
                                 QStringLiteral("res 20 1 2147483647"), QStringLiteral("axes")});
    QCOMPARE(run.exitCode, 0);

    plotting::PlotSurface expected(QGuiApplication::palette());
    plotting::drawF1Curve(expected, 2);
    plotting::drawF2Curve(expected, 3, -45);
    plotting::drawAxes(expected);
    plotting::drawResultCurve(expected, 2, 3, -45);
    plotting::clearPlot(expected);
    plotting::drawF1Curve(expected, 1);
    plotting::drawResultCurve(expected, 20, 1, 2147483647);
    plotting::drawAxes(expected);

    const QImage written(out);
    QCOMPARE(written.size(), QSize(613, 509));
    QCOMPARE(written.convertToFormat(QImage::Format_RGB32), expected.image());
}

void TestPlotRender::rejectsBadSteps_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("named");
    QTest::newRow("unknown step") << QStringList{QStringLiteral("axes"), QStringLiteral("wave 3")}
                                  << QStringLiteral("step 2 'wave 3'");
    QTest::newRow("too few numbers") << QStringList{QStringLiteral("f2 3")} << QStringLiteral("step 1 'f2 3'");
    QTest::newRow("too many numbers") << QStringList{QStringLiteral("f1 3 4")} << QStringLiteral("step 1 'f1 3 4'");
    QTest::newRow("extra word after axes") << QStringList{QStringLiteral("axes 1")}
                                           << QStringLiteral("step 1 'axes 1'");
    QTest::newRow("not an integer") << QStringList{QStringLiteral("f1 2.5")} << QStringLiteral("step 1 'f1 2.5'");
    QTest::newRow("frequency zero") << QStringList{QStringLiteral("f1 0")} << QStringLiteral("step 1 'f1 0'");
    QTest::newRow("frequency 21") << QStringList{QStringLiteral("res 1 21 0")}
                                  << QStringLiteral("step 1 'res 1 21 0'");
    QTest::newRow("phase past 32 bits") << QStringList{QStringLiteral("f2 1 2147483648")}
                                        << QStringLiteral("step 1 'f2 1 2147483648'");
    QTest::newRow("phase below 32 bits") << QStringList{QStringLiteral("f2 1 -2147483649")}
                                         << QStringLiteral("step 1 'f2 1 -2147483649'");
    QTest::newRow("empty step") << QStringList{QString()} << QStringLiteral("step 1 ''");
}

void TestPlotRender::rejectsBadSteps()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, named);
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("plot.png"));
    const Run run = render(out, steps);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.errors.contains(named), qPrintable(run.errors));
    QCOMPARE(run.errors.count(QLatin1Char('\n')), 1);
    QVERIFY(!QFile::exists(out));
}

QTEST_MAIN(TestPlotRender)
#include "tst_plot_render.moc"
