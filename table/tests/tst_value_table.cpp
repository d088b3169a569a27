// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of values against values worked out by hand: F1 = 9 is
// sin 135° = 0,71 at 15°, sin 270° = -1 at 30° (a minimum), sin 405° =
// 0,71 at 45°; the sum of 9 and 10 is sin 135° + sin 150° = 1,21 at 15°,
// sin 270° + sin 300° = -1,87 at 30°, sin 405° + sin 450° = 1,71 at 45°.
#include "value_table.h"

#include "plot_record.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using plotting::Command;

// Fills a PlotRecord with curves whose values are known by hand, gives it to a ValueTableDialog
// that is never shown, and compares what comes out with fixed strings. The checks follow one table
// through its outlets: cell text, accessible text, clipboard, CSV bytes and the choice of step.
// The dialog keeps a reference to the record, so each test declares the record first and it
// outlives the dialog. Curves are added before refresh() or setStep(), which fill the table from
// the record.
class TestValueTable : public QObject {
    Q_OBJECT

private slots:
    void cellsHoldTheCurvesValues_data();
    void cellsHoldTheCurvesValues();
    void copiedAndSavedTablesHoldTheNumbersAlone();
    void theStepCanBeChosen();
    void anEmptyPlotSaysSo();
};

namespace {

// The lookup goes by object name and gives null when no child bears it, so the dialog's table has
// to keep the name "values".
QTableWidget *tableOf(ValueTableDialog &dialog)
{
    return dialog.findChild<QTableWidget *>(QStringLiteral("values"));
}

} // namespace

// Qt Test runs this before the test of the same name and then runs that test once per row. The
// column names and types must match the QFETCH lines there.
void TestValueTable::cellsHoldTheCurvesValues_data()
{
    QTest::addColumn<QList<Command>>("commands");
    QTest::addColumn<QStringList>("headers");
    // The newest curve's column, rows 0°, 15°, 30°, 45°: as shown, and as
    // a screen reader reads each cell.
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("read");
    QTest::newRow("F1 = 9") << QList<Command>{Command::f1Curve(9)} << QStringList{"F1 (frekvencia 9)"}
                            << QStringList{"0,00 ○", "0,71", "-1,00 ▼", "0,71"}
                            << QStringList{"0,00, nula", "0,71", "-1,00, minimum", "0,71"};
    // Four commands but three headers: axes get no column. The sum's -1,87 at 30° bears no mark
    // because its slope there, 9·cos 270° + 10·cos 300° = 5, is not zero; the low lies nearer 28°.
    QTest::newRow("F1 = 9, F2 = 10 and their sum, newest first")
        << QList<Command>{Command::f1Curve(9), Command::axes(), Command::f2Curve(10, 0), Command::sumCurve(9, 10, 0)}
        << QStringList{"súčet (frekvencie 9 a 10, fáza 0°)", "F2 (frekvencia 10, fáza 0°)", "F1 (frekvencia 9)"}
        << QStringList{"0,00 ○", "1,21", "-1,87", "1,71"} << QStringList{"0,00, nula", "1,21", "-1,87", "1,71"};
}

void TestValueTable::cellsHoldTheCurvesValues()
{
    QFETCH(QList<Command>, commands);
    QFETCH(QStringList, headers);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, read);
    PlotRecord record;
    for (const Command &command : commands)
        record.add(command);
    ValueTableDialog dialog(nullptr, record, [](const QByteArray &, QWidget *) {});
    dialog.refresh();
    QTableWidget *table = tableOf(dialog);
    QCOMPARE(table->columnCount(), headers.size());
    // Both ends of the range have a row: 600 / 15 + 1 = 41.
    QCOMPARE(table->rowCount(), 41);
    for (int column = 0; column < headers.size(); ++column)
        QCOMPARE(table->horizontalHeaderItem(column)->text(), headers[column]);
    QCOMPARE(table->verticalHeaderItem(3)->text(), QStringLiteral("45°"));
    QCOMPARE(table->verticalHeaderItem(40)->text(), QStringLiteral("600°"));
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(table);
    QVERIFY(view && view->tableInterface());
    for (int row = 0; row < 4; ++row) {
        QCOMPARE(table->item(row, 0)->text(), shown[row]);
        const QString accessible = table->item(row, 0)->data(Qt::AccessibleTextRole).toString();
        // A cell without a mark may leave the accessible role empty; its visible text is then what
        // should be read.
        QCOMPARE(accessible.isEmpty() ? table->item(row, 0)->text() : accessible, read[row]);
        QAccessibleInterface *cell = view->tableInterface()->cellAt(row, 0);
        QVERIFY(cell);
        // Asks through the accessibility interface too, since a screen reader gets its text there
        // and not from the item's role.
        QCOMPARE(cell->text(QAccessible::Name), read[row]);
    }
}

void TestValueTable::copiedAndSavedTablesHoldTheNumbersAlone()
{
    PlotRecord record;
    record.add(Command::f1Curve(9));
    record.add(Command::sumCurve(9, 10, 0));
    QByteArray saved;
    // Stands in for saving: the bytes land in `saved`, so no file dialog opens.
    ValueTableDialog dialog(nullptr, record, [&saved](const QByteArray &csv, QWidget *) { saved = csv; });
    dialog.refresh();
    dialog.findChild<QPushButton *>(QStringLiteral("copy"))->click();
    const QMimeData *copied = QApplication::clipboard()->mimeData();
    QVERIFY(copied && copied->hasHtml());
    const QStringList lines = copied->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // A header row and 41 rows from 0° to 600°, of the degree and two curves.
    QCOMPARE(lines.size(), 42);
    for (const QString &line : lines)
        QCOMPARE(line.split(QLatin1Char('\t')).size(), 3);
    QCOMPARE(lines[0], QStringLiteral("Stupeň\tsúčet (frekvencie 9 a 10, fáza 0°)\tF1 (frekvencia 9)"));
    QCOMPARE(lines[1], QStringLiteral("0\t0,00\t0,00"));
    QCOMPARE(lines[3], QStringLiteral("30\t-1,87\t-1,00"));
    QVERIFY(copied->html().contains(QStringLiteral("<td>1,21</td>")));

    dialog.findChild<QPushButton *>(QStringLiteral("saveCsv"))->click();
    // Spreadsheets take a CSV file for UTF-8 only by its byte order mark:
    // without it the Slovak headers come out garbled.
    QVERIFY(saved.startsWith("\xEF\xBB\xBF"));
    // Exactly one mark: a reader strips only the first, and a second would become part of the
    // first header.
    QVERIFY(!saved.startsWith("\xEF\xBB\xBF\xEF\xBB\xBF"));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("hodnoty.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(saved);
    file.close();
    // Read as a spreadsheet would: Python's csv with ';'.
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import csv, sys\n"
                                 "rows = list(csv.reader(open(sys.argv[1], encoding='utf-8-sig', newline=''), delimiter=';'))\n"
                                 "print(len(rows), {len(r) for r in rows}, rows[0][1], rows[2], rows[41])"),
                  path});
    // False also when Python cannot be started, so the test needs it at that path.
    QVERIFY(python.waitForFinished(20000));
    QCOMPARE(python.exitCode(), 0);
    // The set {3} shows that every row has three cells. At 600° F1 is sin 5400° = 0 and F2 is sin
    // 6000° = sin 240° = -0,87, which makes the sum -0,87.
    QCOMPARE(QString::fromUtf8(python.readAllStandardOutput()).trimmed(),
             QStringLiteral("42 {3} súčet (frekvencie 9 a 10, fáza 0°) ['15', '1,21', '0,71'] ['600', '-0,87', '0,00']"));
}

void TestValueTable::theStepCanBeChosen()
{
    PlotRecord record;
    record.add(Command::f1Curve(9));
    ValueTableDialog dialog(nullptr, record, [](const QByteArray &, QWidget *) {});
    QCOMPARE(dialog.step(), 15);
    dialog.setStep(1);
    // This pointer is used again after the next setStep(), so a new step must refill the same
    // widget, not replace it.
    QTableWidget *table = tableOf(dialog);
    QCOMPARE(table->rowCount(), 601);
    // sin 90° at 10°: the first maximum.
    QCOMPARE(table->item(10, 0)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("1,00, maximum"));
    dialog.setStep(30);
    QCOMPARE(table->rowCount(), 21);
    QCOMPARE(table->verticalHeaderItem(1)->text(), QStringLiteral("30°"));
}

void TestValueTable::anEmptyPlotSaysSo()
{
    PlotRecord record;
    record.add(Command::axes());
    ValueTableDialog dialog(nullptr, record, [](const QByteArray &, QWidget *) {});
    dialog.refresh();
    QCOMPARE(tableOf(dialog)->columnCount(), 0);
    const QStringList lines = dialog.plainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 42);
    // With no curves the rows remain, each holding its degree alone with no tab after it.
    QCOMPARE(lines[1], QStringLiteral("0"));
}

// Supplies main() with the application object that widgets and the clipboard need. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestValueTable)
#include "tst_value_table.moc"
