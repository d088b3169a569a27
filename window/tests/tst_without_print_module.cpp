// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program installed without its print module (this test does not point
// the window at the build's): printing and the SVG export say so in Slovak,
// before any other dialog, with no path and none of the loader's English.
#include "form1.h"
#include "picture_keeper.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class TestWithoutPrintModule : public QObject {
    Q_OBJECT

private slots:
    void printingAndSvgSayTheModuleIsMissing_data();
    void printingAndSvgSayTheModuleIsMissing();
};

void TestWithoutPrintModule::printingAndSvgSayTheModuleIsMissing_data()
{
    QTest::addColumn<bool>("svg");
    QTest::addColumn<QString>("said");
    const QString missing = QStringLiteral("program je nainštalovaný bez svojho modulu tlače alebo sa ten nedá načítať; "
                                           "nainštalujte program znova.");
    QTest::newRow("print") << false << QStringLiteral("Tlač sa nedá pripraviť: ") + missing;
    QTest::newRow("save as SVG") << true << QStringLiteral("Obrázok SVG sa nedá pripraviť: ") + missing;
}

void TestWithoutPrintModule::printingAndSvgSayTheModuleIsMissing()
{
    QFETCH(bool, svg);
    QFETCH(QString, said);
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QStringList dialogs;
    QString text;
    connect(&form.keeper(), &PictureKeeper::dialogOpened, &form, [&](QDialog *dialog) {
        dialogs << QString::fromLatin1(dialog->metaObject()->className());
        if (auto *box = qobject_cast<QMessageBox *>(dialog))
            text = box->text();
        QTimer::singleShot(0, dialog, &QDialog::reject);
    });
    if (svg)
        form.keeper().save(PictureKeeper::Format::Svg);
    else
        form.keeper().print();
    QCOMPARE(dialogs, QStringList{QStringLiteral("QMessageBox")});
    QCOMPARE(text, said);
}

QTEST_MAIN(TestWithoutPrintModule)
#include "tst_without_print_module.moc"
