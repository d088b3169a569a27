// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What a start that only shows the window loads: neither Qt's print and
// SVG support nor its multimedia, and no image decoder; printing and the
// SVG drawing load theirs when first used. This program links none of
// them itself, so whatever is mapped came with the window.
#include "picture_keeper.h"
#include "window_support.h"

#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class TestLoadedOnUse : public QObject {
    Q_OBJECT

private slots:
    void printingAndSvgLoadTheirLibrariesWhenFirstUsed();
};

void TestLoadedOnUse::printingAndSvgLoadTheirLibrariesWhenFirstUsed()
{
    window_support::Window window;
    QVERIFY(window.show());
    window.click("F1");
    QCoreApplication::processEvents();
    QVERIFY(!window.form->windowIcon().isNull());
    for (const char *library : {"libQt6PrintSupport", "libQt6Svg", "libQt6Multimedia", "/imageformats/"})
        QVERIFY2(!window_support::mapped(library), library);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("graf.svg"));
    QString printDialogClass;
    QObject::connect(&window.form->keeper(), &PictureKeeper::dialogOpened, window.form.get(),
                     [&](QDialog *dialog) {
        QTimer::singleShot(0, dialog, [&, dialog] {
            if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
                files->selectFile(path);
                static_cast<QDialog *>(files)->accept();
            } else {
                printDialogClass = QString::fromLatin1(dialog->metaObject()->className());
                dialog->reject();
            }
        });
    });
#ifdef VLNOPLET_SVG_EXPORT
    window.form->keeper().save(PictureKeeper::Format::Svg);
    QVERIFY(QFileInfo(path).size() > 0);
    QVERIFY(window_support::mapped("libQt6Svg"));
#endif
    window.form->keeper().print();
    QCOMPARE(printDialogClass, QStringLiteral("QPrintDialog"));
    QVERIFY(window_support::mapped("libQt6PrintSupport"));
    QVERIFY(!window_support::mapped("libQt6Multimedia"));
}

QTEST_MAIN(TestLoadedOnUse)
#include "tst_loaded_on_use.moc"
