// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeping the picture: copying, saving and printing it, from the plot's menu
// and from the keyboard, with Qt's own texts in Slovak. Runs with a home and
// configuration folder of its own, so it can tell that nothing is left there.
#include "application_setup.h"
#include "file_facts.h"
#include "form1.h"
#include "picture_keeper.h"
#include "picture_output.h"
#include "plot_view.h"
#include "spin_edit.h"
#include "rendered_by_tool.h"
#include "window_support.h"
#include "vector_drawing.h"

#include "plot_surface.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QListView>
#include <QToolButton>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QSvgRenderer>
#include <QTest>

#include <array>
#include <QTimer>
#include <QToolTip>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include <cstdlib>
#include <functional>
#include <memory>

using window_support::child;
using namespace file_facts;

namespace {

// Steps drawn the same way in the window and by plot-render.
struct Drawing {
    // One set of numbers feeds both sides of a comparison: draw() types them into the window's
    // fields and renderedByTheTool() passes them as command arguments. The phase is in degrees, so
    // {9, 10, 90} is described as "frekvencia 10, fáza 90°" in the copied text.
    int f1;
    int f2;
    int phase;
};

// The window with the keeping's helpers: drawing the same steps as
// plot-render, and answering the dialogs it opens.
struct Window : window_support::Window {
    // The fields are filled before the buttons are clicked, so that the curves take these numbers.
    // The four clicks follow the order of the commands in renderedByTheTool(): the F1 curve, the
    // F2 curve, the sum, then the axes. The saved picture is compared with the tool's pixel by
    // pixel, so the two lists must be changed together.
    void draw(const Drawing &drawing) const
    {
        type("ff1", QString::number(drawing.f1));
        type("ff2", QString::number(drawing.f2));
        type("faza", QString::number(drawing.phase));
        click("F1");
        click("sinus");
        click("Vysledok");
        click("suradnice");
    }

    // Runs `answer` on each dialog the window opens, then lets it run.
    void answerDialogs(std::function<void(QDialog *)> answer) const
    {
        // The zero timer lets the dialog's own event loop start before the answer runs, which is
        // why a test can call save() or print() and read the results on the next line. With the
        // form and the dialog as contexts, the connection and a pending answer end with them. The
        // answer runs for message boxes as well as file and print dialogs, so it has to tell them
        // apart. It often captures locals by reference, and these must outlive the call that opens
        // the dialog.
        QObject::connect(&form->keeper(), &PictureKeeper::dialogOpened, form.get(), [answer](QDialog *dialog) {
            QTimer::singleShot(0, dialog, [dialog, answer] { answer(dialog); });
        });
    }
};

// plot-render's picture of the same steps.
QImage renderedByTheTool(const Drawing &drawing)
{
    using plotting::Command;
    // The phase belongs to the F2 curve and to the sum, while the F1 curve takes a frequency
    // alone. The order here is the order of the clicks in Window::draw().
    return rendered_by_tool::rendered({Command::f1Curve(drawing.f1), Command::f2Curve(drawing.f2, drawing.phase),
                                       Command::sumCurve(drawing.f1, drawing.f2, drawing.phase), Command::axes()});
}

// Every file below the folder, with its size and time, to tell that nothing
// was added or changed.
QStringList filesBelow(const QString &folder)
{
    // Hidden files and subfolders are included, since a configuration folder such as .config below
    // the home is hidden. Folders themselves are not listed, so a new empty one adds no entry.
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        files << it.filePath() + QLatin1Char(' ') + QString::number(it.fileInfo().size());
    }
    // QDirIterator promises no order, so sorting is what makes two listings of an unchanged folder
    // equal.
    files.sort();
    return files;
}

// Every text a dialog shows: labels, buttons, tabs, group titles, lists,
// tips, and its title.
QStringList textsOf(const QWidget *dialog)
{
    // The search goes through all descendants, hidden ones too, so a text is found even while its
    // widget is not shown. The tests below are separate ifs rather than a chain, because the tip
    // at the end is collected for each widget whatever its type.
    QStringList texts{dialog->windowTitle()};
    for (const QWidget *widget : dialog->findChildren<QWidget *>()) {
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            texts << label->text();
        // QAbstractButton covers push buttons, tool buttons, check boxes and radio buttons at
        // once.
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            texts << button->text();
        if (const auto *group = qobject_cast<const QGroupBox *>(widget))
            texts << group->title();
        if (const auto *tabs = qobject_cast<const QTabWidget *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        }
        if (const auto *combo = qobject_cast<const QComboBox *>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        }
        texts << widget->toolTip();
    }
    // Many widgets have no tip or an empty label; dropping the empty strings keeps the list to
    // what a person can read.
    texts.removeAll(QString());
    return texts;
}

// English words Qt's file, print and message dialogs are written with.
const QStringList EnglishWords{
    "All",     "Back",    "Cancel",  "Close",   "Collate", "Color",   "Copies",  "Create",  "Date",   "Delete",
    "Detail",  "Directory", "Double", "Duplex", "Even",    "File",    "Files",   "Folder",  "Forward", "Grayscale",
    "Landscape", "Layout", "List",   "Look",    "Margins", "Modified", "Name",   "New",     "Odd",     "Open",
    "Options", "Orientation", "Output", "Page",  "Pages",   "Paper",   "Parent",  "Portrait", "Print",  "Printer",
    "Properties", "Range", "Reverse", "Save",   "Set",     "Settings", "Show",   "Side",    "Size",    "Type",
    "Yes",     "No",      "Advanced", "Job",    "Envelope", "Letter", "Legal",   "Drive",   "Pages:", "Ok"};

// Returns a description of each hit instead of a yes or no, so a failing test shows the word and
// the text it stands in, for example: Save (in "&Save").
QStringList englishIn(const QStringList &texts)
{
    QStringList found;
    // Plain ASCII letters split a Slovak word at its accents: "Zrušiť" gives "Zru" and "i",
    // neither of which is in the list. A colon counts as part of the word, which is why "Pages:"
    // has an entry of its own beside "Pages".
    static const QRegularExpression word(QStringLiteral("[A-Za-z]+:?"));
    for (const QString &text : texts) {
        QString plain = text;
        // The accelerator mark goes first, as it may stand inside a word: "Sa&ve" would otherwise
        // be read as "Sa" and "ve" and match nothing.
        plain.remove(QLatin1Char('&'));
        for (auto match = word.globalMatch(plain); match.hasNext();) {
            const QString w = match.next().captured();
            // The comparison is for whole words with their case, so "Filesystem" or "file" does
            // not count as "File".
            if (EnglishWords.contains(w))
                found << QStringLiteral("%1 (in \"%2\")").arg(w, text);
        }
    }
    return found;
}

// Makes what `kind` names at `path`: a pipe, a socket, or a link to a
// device node of the test's own (never the system's).
bool makeOddTarget(const QString &kind, const QString &path)
{
    // A kind other than "fifo" or "socket" is taken as the device. For that one the result is
    // false when there is no device node to link to, so callers ask canMake() first and skip the
    // row instead of failing it.
    if (kind == QLatin1String("fifo"))
        return file_facts::makeFifo(path);
    if (kind == QLatin1String("socket"))
        return file_facts::makeSocket(path);
    const QString device = file_facts::deviceNode("full");
    // QFile::link takes the target first and the new link's name second: the link appears at
    // `path` and points to the device node.
    return !device.isEmpty() && QFile::link(device, path);
}

// Whether a row's odd target can be made here: device nodes only as root.
bool canMake(const QString &kind)
{
    return kind != QLatin1String("device") || !file_facts::deviceNode("full").isEmpty();
}

} // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data fills the table
// for the test of the same name, which then runs once per row. Column names there must match the
// QFETCH names. Each test that needs a window makes its own, but the clipboard, the home folder
// and the application object are shared by the whole run, so tests clear or compare these
// themselves.
class TestKeepPicture : public QObject {
    Q_OBJECT

private slots:
    void plotMenuOffersItsEntriesWithShortcuts();
    void copyPutsThePictureAndItsDescription();
    void savingWritesThePictureWithItsDescription_data();
    void savingWritesThePictureWithItsDescription();
    void savingAnotherFormatIsRefused();
    void aFailedSaveSaysWhyAndKeepsTheEarlierFile_data();
    void aFailedSaveSaysWhyAndKeepsTheEarlierFile();
    void aSaveThatCannotBeWholeKeepsTheEarlierFile_data();
    void aSaveThatCannotBeWholeKeepsTheEarlierFile();
    void printingToAFileThatCannotBeWholeKeepsTheEarlierOne_data();
    void printingToAFileThatCannotBeWholeKeepsTheEarlierOne();
    void thePrintDialogTurnsAwayPipesAndDevices_data();
    void thePrintDialogTurnsAwayPipesAndDevices();
    void cancellingSavesNothingAndNoSettingsAreKept();
    void aNameWithoutExtensionAsksBeforeReplacing();
    void theNextSaveOpensWhereTheLastOneWent();
    void fileDialogsReadNoFileTheyList_data();
    void fileDialogsReadNoFileTheyList();
    void thePrintDialogOffersTheLastFileAgain();
    void cancellingThePrintDialogPrintsNothing();
    void aPageNarrowerThanThePlotNarrowsIt_data();
    void aPageNarrowerThanThePlotNarrowsIt();
    void printingDrawsThePlotAsLinesWithItsCaption();
    void exportsAreVectorFilesWithTheSentence_data();
    void exportsAreVectorFilesWithTheSentence();
    void shortcutsWorkFromButtonsAndFields_data();
    void shortcutsWorkFromButtonsAndFields();
    void fieldKeepsItsOwnCopy();
    void menuKeyAndShiftF10OpenTheRightMenu_data();
    void menuKeyAndShiftF10OpenTheRightMenu();
    void returnAndEnterClickButtons_data();
    void returnAndEnterClickButtons();
    void dialogsShowNoEnglishWord();
    void thePrintersPropertiesOpenWithoutAWarning();
    void qtsOwnTextsAreSlovak_data();
    void qtsOwnTextsAreSlovak();
};

void TestKeepPicture::plotMenuOffersItsEntriesWithShortcuts()
{
    Window window;
    QVERIFY(window.show());
    QStringList entries;
    QStringList readings;
    QStringList lessons;
    // The timer is set before the event is sent, because the menu holds the control until it
    // closes: the lambda runs inside that wait, reads the menu and closes it. If no menu has
    // opened, the lists stay empty and the comparisons below fail.
    QTimer::singleShot(0, [&entries, &readings, &lessons] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (const QAction *action : menu->actions()) {
            // Each entry becomes "text|shortcut". A separator has neither and reads "|". Undo
            // shows Ctrl+Z in its text but has no shortcut set on the action, so it reads
            // "Späť\tCtrl+Z|" with nothing after the bar. The portable form keeps key names the
            // same in any language.
            entries << action->text() + QLatin1Char('|') + action->shortcut().toString(QKeySequence::PortableText);
            if (action->menu()) {
                // The submenu named "Lekcia" goes to the lessons, and another submenu's entries go
                // to the readings. A further submenu would therefore appear as extra readings and
                // fail that comparison.
                QStringList &into = action->text() == QStringLiteral("Lekcia") ? lessons : readings;
                for (const QAction *reading : action->menu()->actions())
                    into << reading->text() + QLatin1Char('|') + reading->shortcut().toString(QKeySequence::PortableText);
            }
        }
        // Closing the menu is what lets the sendEvent() below return.
        menu->close();
    });
    PlotView *plot = child<PlotView>(*window.form, "Image1");
    // The event carries the position twice, in the plot's coordinates and on the screen; both
    // describe the same point, 50 pixels in from the plot's corner.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(50, 50), plot->mapToGlobal(QPoint(50, 50)));
    QApplication::sendEvent(plot, &event);
    // Each entry's text ends with its shortcut, which a screen reader reads.
    // Grouped: exploring, sounds and readings, undo, the lesson, keeping.
    QCOMPARE(entries, (QStringList{QStringLiteral("Preskúmať graf\tF6|F6"),
                                   QStringLiteral("Prezentovať na celú obrazovku\tF11|F11"), QStringLiteral("|"),
                                   QStringLiteral("Prehrať krivku\tK|K"),
                                   QStringLiteral("Prehrať zvuk\tZ|Z"), QStringLiteral("Zvuk pri pohybe|"),
                                   QStringLiteral("Pomalé rázy\tP|P"), QStringLiteral("Stereo\tE|E"),
                                   QStringLiteral("Čítanie a skoky|"), QStringLiteral("|"),
                                   QStringLiteral("Späť\tCtrl+Z|"), QStringLiteral("Znova\tCtrl+Shift+Z|"), QStringLiteral("|"),
                                   QStringLiteral("Lekcia|"), QStringLiteral("|"),
                                   QStringLiteral("Tabuľka hodnôt…\tCtrl+T|Ctrl+T"),
                                   QStringLiteral("Kopírovať obrázok\tCtrl+C|Ctrl+C"),
                                   QStringLiteral("Uložiť obrázok…\tCtrl+S|Ctrl+S"), QStringLiteral("Uložiť ako SVG…|"),
                                   QStringLiteral("Uložiť ako PDF…|"), QStringLiteral("Tlačiť…\tCtrl+P|Ctrl+P")}));
    QCOMPARE(readings, (QStringList{QStringLiteral("Krátke čítanie\tC|C"), QStringLiteral("Zopakovať čítanie\tO|O"),
                                    QStringLiteral("Stupeň kurzora\tD|D"), QStringLiteral("Ďalší uzol rázov\tU|U"),
                                    QStringLiteral("Predchádzajúci uzol rázov\tShift+U|Shift+U"),
                                    QStringLiteral("Ďalší vrchol rázov\tV|V"),
                                    QStringLiteral("Predchádzajúci vrchol rázov\tShift+V|Shift+V"),
                                    QStringLiteral("Najväčšia hodnota\tN|N"), QStringLiteral("Najmenšia hodnota\tM|M"),
                                    QStringLiteral("Všetky krivky v kurzore\tA|A"), QStringLiteral("Súhrn krivky\tS|S")}));
    QCOMPARE(lessons, (QStringList{QStringLiteral("Otvoriť lekciu…\tCtrl+O|Ctrl+O"),
                                   QStringLiteral("Ďalší krok lekcie\tF8|F8"), QStringLiteral("Zvyšok lekcie\tShift+F8|Shift+F8"),
                                   QStringLiteral("Uložiť lekciu…\tCtrl+Shift+S|Ctrl+Shift+S")}));
    // No caption gains an accelerator.
    for (const QPushButton *button : window.form->findChildren<QPushButton *>())
        QVERIFY(!button->text().contains(QLatin1Char('&')));
}

void TestKeepPicture::copyPutsThePictureAndItsDescription()
{
    Window window;
    QVERIFY(window.show());
    window.draw({9, 10, 90});
    // Cleared first, so that a picture left by an earlier test cannot pass for this one.
    QGuiApplication::clipboard()->clear();
    window.form->keeper().copy();
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied && copied->hasImage() && copied->hasText());
    const QImage image = qvariant_cast<QImage>(copied->imageData());
    // The exact surface, whatever the screen's scale.
    QCOMPARE(image.size(), QSize(613, 509));
    // Two QImages of different formats are unequal even with the same colours, so the copy is
    // brought to RGB32 before it is compared with the window's picture.
    QCOMPARE(image.convertToFormat(QImage::Format_RGB32), window.picture());
    QCOMPARE(copied->text(), QStringLiteral("Graf: F1 (frekvencia 9); F2 (frekvencia 10, fáza 90°); "
                                            "súčet (frekvencie 9 a 10, fáza 90°); súradnicové osi."));
}

void TestKeepPicture::savingWritesThePictureWithItsDescription_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    // The first column is what the person enters, the second the file that must exist afterwards.
    // The .PNG row shows that an extension in upper case is accepted as it stands: the result is
    // GRAF.PNG, not GRAF.PNG.png.
    QTest::newRow("a .png name") << "graf.png" << "graf.png";
    QTest::newRow("a name without an extension gets .png") << "graf" << "graf.png";
    QTest::newRow("upper case .PNG") << "GRAF.PNG" << "GRAF.PNG";
}

void TestKeepPicture::savingWritesThePictureWithItsDescription()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QTemporaryDir folder;
    const Drawing drawing{9, 10, 90};
    Window window;
    QVERIFY(window.show());
    window.draw(drawing);
    QString title;
    QStringList filters;
    // The answer notes the title, the filters and the suggested name before it selects a file,
    // since selecting replaces the suggestion. A failing QVERIFY or QCOMPARE in here leaves the
    // lambda alone; the failure is recorded, and the test function itself goes on.
    window.answerDialogs([&](QDialog *dialog) {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        QVERIFY(files);
        title = files->windowTitle();
        filters = files->nameFilters();
        QCOMPARE(files->selectedFiles().value(0).section(QLatin1Char('/'), -1), QStringLiteral("vlnoplet.png"));
        // The whole approach depends on Qt's own dialog: selecting a file and accepting from code
        // act on its widgets, which a desktop's native dialog would not have.
        QVERIFY(files->testOption(QFileDialog::DontUseNativeDialog));
        files->selectFile(folder.filePath(typed));
        // accept() is protected in QFileDialog but public in QDialog, hence the cast. The call is
        // virtual, so QFileDialog's version still runs, with its adding of the default extension
        // and its question before replacing a file.
        static_cast<QDialog *>(files)->accept(); // as its Save button does
    });
    // The spy has to exist before save() is called, as it records the signals sent from then on.
    QSignalSpy announced(&window.form->keeper(), &PictureKeeper::announced);
    window.form->keeper().save();
    QCOMPARE(title, QStringLiteral("Uložiť obrázok"));
    // A screen reader hears where it went.
    QCOMPARE(announced.count(), 1);
    // The announcement gives the file's name without its folder, and the name as written: "graf"
    // typed is heard as "graf.png".
    QCOMPARE(announced.first().first().toString(), QStringLiteral("Obrázok uložený do %1.").arg(written));
    QCOMPARE(filters, QStringList{QStringLiteral("Obrázky PNG (*.png)")});

    const QString path = folder.filePath(written);
    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("png"));
    // The file carries the same sentence that copying puts on the clipboard as text, so the
    // description goes wherever the picture goes.
    QCOMPARE(reader.text(QStringLiteral("Description")), QString::fromStdString(window.form->record().sentence()));
    QCOMPARE(reader.text(QStringLiteral("Software")), QStringLiteral("Vlnoplet kmitov 1.0.0"));
    const QImage saved = reader.read().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(saved, window.picture());
    // With the line above this makes three pictures equal: the file, the window's surface and
    // plot-render's output for the same steps.
    QCOMPARE(saved, renderedByTheTool(drawing));
    // Nothing else is left in the folder.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{written});
}

void TestKeepPicture::savingAnotherFormatIsRefused()
{
    QTemporaryDir folder;
    Window window;
    QVERIFY(window.show());
    window.click("F1");
    QString message;
    QStringList offered;
    // Three dialogs are expected in turn: the file dialog, where graf.jpg is chosen, the message
    // refusing it, and the file dialog again, which is cancelled. The size of `offered` tells the
    // first file dialog from the second, and the cancel is what ends save().
    window.answerDialogs([&](QDialog *dialog) {
        if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
            offered << files->selectedFiles().value(0);
            if (offered.size() > 1) {
                files->reject();
                return;
            }
            files->selectFile(folder.filePath(QStringLiteral("graf.jpg")));
            static_cast<QDialog *>(files)->accept(); // as its Save button does
        } else if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            message = box->text();
            box->accept();
        }
    });
    window.form->keeper().save();
    QVERIFY2(message.contains(QStringLiteral("PNG")) && message.contains(QStringLiteral("graf.jpg")), qPrintable(message));
    // The message comes first, then the dialog again with the name kept.
    QCOMPARE(offered.size(), 2);
    QCOMPARE(offered.at(1), folder.filePath(QStringLiteral("graf.jpg")));
    // An empty folder shows that no JPEG was written, nor a PNG under the refused name.
    QVERIFY(QDir(folder.path()).isEmpty());
}

void TestKeepPicture::aFailedSaveSaysWhyAndKeepsTheEarlierFile_data()
{
    QTest::addColumn<QString>("place");
    // The value picks the branch in the test that builds the path. "missing" has no branch there,
    // as it is the path the test starts with.
    QTest::newRow("a missing folder") << "missing";
    QTest::newRow("a read-only folder with an earlier file") << "read-only";
    QTest::newRow("a folder where no one may create a file") << "sysfs";
    QTest::newRow("the kernel's /proc, whose files a read can wait on for ever") << "proc";
}

void TestKeepPicture::aFailedSaveSaysWhyAndKeepsTheEarlierFile()
{
    QFETCH(QString, place);
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("missing/graf.png"));
    const QByteArray earlier("an earlier file");
    if (place == QLatin1String("read-only")) {
        path = folder.filePath(QStringLiteral("graf.png"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(earlier);
        file.close();
        // What is taken away is the right to write into the folder, not into the file. A new file
        // can then be neither created there nor renamed over the earlier one, which is still
        // readable for the comparison at the end.
        QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
    } else if (place == QLatin1String("sysfs")) {
        path = QStringLiteral("/sys/kernel/graf.png");
    } else if (place == QLatin1String("proc")) {
        path = QStringLiteral("/proc/graf.png");
    }
    Window window;
    QVERIFY(window.show());
    window.click("F1");
    QString message;
    QString offeredAgain;
    window.answerDialogs([&](QDialog *dialog) {
        if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
            // A message already noted means that this is the dialog offered after the failure. It
            // is recorded and cancelled; choosing the same path again would fail again and repeat
            // the round.
            if (!message.isEmpty()) {
                offeredAgain = files->selectedFiles().value(0);
                files->reject();
                return;
            }
            files->selectFile(path);
            // The person confirms replacing the earlier file.
            files->setOption(QFileDialog::DontConfirmOverwrite);
            // Taken back from the dialog, so that the message and the checks below are compared
            // with the name the dialog really hands on. All that is asked of that name is that it
            // still ends in graf.png.
            path = files->selectedFiles().value(0);
            static_cast<QDialog *>(files)->accept(); // as its Save button does
        } else if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            message = box->text();
            box->accept();
        }
    });
    window.form->keeper().save();
    // Given back before the first check, because a failing check returns at once and QTemporaryDir
    // could not then empty the folder. In the other rows the folder has these rights already and
    // the call changes nothing.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(path.endsWith(QStringLiteral("graf.png")));

    if (place == QLatin1String("read-only") && geteuid() == 0) {
        // Root writes into a read-only folder anyway: the new picture then
        // replaces the old one whole.
        QCOMPARE(message, QString());
        QCOMPARE(QImage(path).convertToFormat(QImage::Format_RGB32), window.picture());
        return;
    }
    QVERIFY2(message.startsWith(QStringLiteral("Obrázok sa nepodarilo uložiť do „%1“: ").arg(path)), qPrintable(message));
    // The text must go on after the colon, so an empty reason fails. The wording itself comes from
    // the system and is not compared here.
    QVERIFY(message.size() > QStringLiteral("Obrázok sa nepodarilo uložiť do „%1“: ").arg(path).size());
    // The same name again: in the same folder where it is an ordinary one,
    // else where the dialog first opened (the home, which has no Pictures).
    const bool ordinary = place == QLatin1String("read-only");
    // In the read-only row the dialog returns to the same path. In the three others it offers the
    // plain name in the home: /proc/graf.png comes back as graf.png below QDir::home().
    QCOMPARE(offeredAgain, ordinary ? path : QDir::home().filePath(QFileInfo(path).fileName()));
    if (place == QLatin1String("read-only")) {
        QCOMPARE(contentsOf(path), earlier);
        // The listing has one entry, so the failed attempt left no half-written file beside the
        // earlier one.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("graf.png")});
    } else {
        QVERIFY(!QFile::exists(path));
    }
}

void TestKeepPicture::aSaveThatCannotBeWholeKeepsTheEarlierFile_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("format");
    // The format travels through the table as an int and is cast back for save(), so the enum need
    // not be made known to Qt's type system.
    const int png = int(PictureKeeper::Format::Png);
    // "place" says which target to use, and "reason" is the end of the message expected for it.
    // For a pipe, a socket and a device the text says what the thing is; for the file systems it
    // is a system error in Slovak.
    QTest::newRow("a full file system") << "full" << QStringLiteral("Na zariadení už nie je voľné miesto") << png;
    QTest::newRow("4 KiB free") << "nearly" << QStringLiteral("Na zariadení už nie je voľné miesto") << png;
    QTest::newRow("a read-only file system") << "read-only" << QStringLiteral("Systém súborov je len na čítanie") << png;
    QTest::newRow("a name nothing can be renamed over")
        << "busy" << QStringLiteral("Zariadenie alebo prostriedok je zaneprázdnený") << png;
    QTest::newRow("a pipe (FIFO)") << "fifo" << QStringLiteral("je to rúra (FIFO), nie súbor") << png;
    QTest::newRow("a socket") << "socket" << QStringLiteral("je to soket, nie súbor") << png;
    QTest::newRow("a link to a full device node of the test's own")
        << "device" << QStringLiteral("je to zariadenie, nie súbor") << png;
    QTest::newRow("SVG, 4 KiB free") << "nearly" << QStringLiteral("Na zariadení už nie je voľné miesto")
                                     << int(PictureKeeper::Format::Svg);
    QTest::newRow("PDF, 4 KiB free") << "nearly" << QStringLiteral("Na zariadení už nie je voľné miesto")
                                     << int(PictureKeeper::Format::Pdf);
    QTest::newRow("SVG, a pipe (FIFO)") << "fifo" << QStringLiteral("je to rúra (FIFO), nie súbor")
                                        << int(PictureKeeper::Format::Svg);
    // A lesson is a few lines: only a file system with nothing left fails it.
    QTest::newRow("a lesson, a full file system") << "full" << QStringLiteral("Na zariadení už nie je voľné miesto")
                                                  << int(PictureKeeper::Format::Lesson);
    QTest::newRow("a lesson, a pipe (FIFO)") << "fifo" << QStringLiteral("je to rúra (FIFO), nie súbor")
                                             << int(PictureKeeper::Format::Lesson);
}

void TestKeepPicture::aSaveThatCannotBeWholeKeepsTheEarlierFile()
{
    QFETCH(QString, place);
    QFETCH(QString, reason);
    QFETCH(int, format);
    // A chain with PNG as the fallback: a new format needs its own branch here, or its rows would
    // look for a .png file.
    const QString suffix = format == int(PictureKeeper::Format::Svg)      ? QStringLiteral("svg")
                           : format == int(PictureKeeper::Format::Pdf)    ? QStringLiteral("pdf")
                           : format == int(PictureKeeper::Format::Lesson) ? QStringLiteral("vlnoplet")
                                                                          : QStringLiteral("png");
    QTemporaryDir work;
    QString path = work.filePath(QStringLiteral("graf.") + suffix);
    // True for the four places prepared outside the test, where a file stands already; false for
    // the pipe, the socket and the device link, which the test makes in its own folder. Despite
    // the name it also covers "read-only" and "busy". The flag decides below whether earlier
    // contents are compared and where the dialog opens again.
    const bool fullDisk = place == QLatin1String("full") || place == QLatin1String("nearly") ||
                          place == QLatin1String("read-only") || place == QLatin1String("busy");
    if (!canMake(place))
        QSKIP("no device node of the test's own (made only as root)");
    if (place == QLatin1String("read-only"))
        path = QDir(sessionFolder("VLNOPLET_READ_ONLY_DIR")).filePath(QStringLiteral("vlnoplet.") + suffix);
    else if (place == QLatin1String("busy"))
        path = QDir(sessionFolder("VLNOPLET_BUSY_DIR")).filePath(QStringLiteral("vlnoplet.") + suffix);
    else if (fullDisk)
        path = QDir(fullFileSystem(place)).filePath(QStringLiteral("vlnoplet.") + suffix);
    else
        QVERIFY(makeOddTarget(place, path));
    // Contents are read just for ordinary files. Opening a pipe for reading waits until someone
    // writes to it, so the same call on the "fifo" row could hang the test before the save begins.
    const QByteArray earlier = fullDisk ? contentsOf(path) : QByteArray();
    // The folder is listed before the window exists, so that whatever the save adds or removes
    // shows in the second listing.
    const QStringList before = entriesOf(QFileInfo(path).path());

    // A picture of some 7 KiB, more than the 4 KiB left.
    Window window;
    QVERIFY(window.show());
    window.draw({9, 10, 90});
    QString message;
    int fileDialogs = 0;
    window.answerDialogs([&](QDialog *dialog) {
        if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
            // The first file dialog chooses the path and the second is the offer after the
            // failure. Counting them also lets the test demand exactly two: one would mean that
            // the person was not asked again.
            if (++fileDialogs > 1) {
                // Offered again in the same folder, but not in one that
                // holds a pipe, a socket or a device.
                const bool ordinary = fullDisk;
                QCOMPARE(files->selectedFiles().value(0),
                         ordinary ? path : QDir::home().filePath(QFileInfo(path).fileName()));
                files->reject();
                return;
            }
            files->setOption(QFileDialog::DontConfirmOverwrite); // the person said "replace"
            files->selectFile(path);
            static_cast<QDialog *>(files)->accept();
        } else if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            message = box->text();
            box->accept();
        }
    });
    QElapsedTimer clock;
    // Opening a pipe that nobody reads can wait without end, and a full disk can invite retries,
    // so the time is checked as well as the message.
    clock.start();
    window.form->keeper().save(PictureKeeper::Format(format));
    QVERIFY2(clock.elapsed() < 10000, "saving took more than 10 s");
    // Our own reason for what is no file, else the system's, in Slovak.
    const QString what = format == int(PictureKeeper::Format::Lesson) ? QStringLiteral("Lekciu") : QStringLiteral("Obrázok");
    // One arg() call with three values fills the places by number, not by their order in the text:
    // %3 comes first and becomes "Obrázok" or "Lekciu". Filling them all at once also keeps a
    // percent sign in the path from being taken for a place.
    QCOMPARE(message, QStringLiteral("%3 sa nepodarilo uložiť do „%1“: %2").arg(path, reason, what));
    QCOMPARE(fileDialogs, 2);
    QCOMPARE(entriesOf(QFileInfo(path).path()), before);
    if (fullDisk)
        QCOMPARE(contentsOf(path), earlier);
    QVERIFY(deviceStillThere());
}

void TestKeepPicture::printingToAFileThatCannotBeWholeKeepsTheEarlierOne_data()
{
    QTest::addColumn<QString>("place");
    QTest::newRow("a full file system") << "full";
    QTest::newRow("4 KiB free") << "nearly";
}

void TestKeepPicture::printingToAFileThatCannotBeWholeKeepsTheEarlierOne()
{
    QFETCH(QString, place);
    const QString pdf = QDir(fullFileSystem(place)).filePath(QStringLiteral("tlac.pdf"));
    const QByteArray earlier = contentsOf(pdf);
    // An empty earlier file would make the comparison below prove little, so the prepared file
    // must have contents.
    QVERIFY(!earlier.isEmpty());
    const QStringList before = entriesOf(QFileInfo(pdf).path());
    Window window;
    QVERIFY(window.show());
    window.draw({3, 4, 45});
    QString message;
    window.answerDialogs([&](QDialog *dialog) {
        if (auto *print = qobject_cast<QPrintDialog *>(dialog)) {
            // The format and the file's name are set on the printer that the dialog edits, and
            // done() then closes the dialog as accepted. The dialog's own fields are not touched,
            // so this test covers the writing of the file and not the dialog's checks.
            print->printer()->setOutputFormat(QPrinter::PdfFormat);
            print->printer()->setOutputFileName(pdf);
            print->done(QDialog::Accepted);
        } else if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            message = box->text();
            box->accept();
        }
    });
    window.form->keeper().print();
    QCOMPARE(message, QStringLiteral("Obrázok sa nepodarilo vytlačiť do súboru „%1“: Na zariadení už nie je voľné "
                                     "miesto").arg(pdf));
    // Compared byte for byte: a print that fails part of the way must leave the earlier PDF whole,
    // not cut short.
    QCOMPARE(contentsOf(pdf), earlier);
    QCOMPARE(entriesOf(QFileInfo(pdf).path()), before);
}

void TestKeepPicture::thePrintDialogTurnsAwayPipesAndDevices_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a pipe (FIFO)") << "fifo" << QStringLiteral("je to rúra (FIFO), nie súbor");
    QTest::newRow("a socket") << "socket" << QStringLiteral("je to soket, nie súbor");
    QTest::newRow("a link to a full device node of the test's own") << "device" << QStringLiteral("je to zariadenie, nie súbor");
}

void TestKeepPicture::thePrintDialogTurnsAwayPipesAndDevices()
{
    QFETCH(QString, place);
    QFETCH(QString, reason);
    if (!canMake(place))
        QSKIP("no device node of the test's own (made only as root)");
    QTemporaryDir work;
    const QString path = work.filePath(QStringLiteral("tlac.pdf"));
    QVERIFY(makeOddTarget(place, path));
    const QStringList before = entriesOf(work.path());
    Window window;
    QVERIFY(window.show());
    window.click("F1");
    QString message;
    bool stillOpen = false;
    window.answerDialogs([&](QDialog *dialog) {
        if (auto *print = qobject_cast<QPrintDialog *>(dialog)) {
            // As a person does: the PDF "printer", the name, then Print.
            auto *printers = print->findChild<QComboBox *>(QStringLiteral("printers"));
            auto *fileName = print->findChild<QLineEdit *>(QStringLiteral("filename"));
            auto *buttons = print->findChild<QDialogButtonBox *>();
            QVERIFY(printers && fileName && buttons);
            // The PDF entry comes last, after the real printers, so counting from the end finds it
            // however many printers the machine has. That the name field is enabled confirms the
            // choice.
            printers->setCurrentIndex(printers->count() - 1);
            QVERIFY(fileName->isEnabled());
            fileName->setText(path);
            buttons->button(QDialogButtonBox::Ok)->click();
            // Said once the click is over, the dialog still there.
            QTRY_VERIFY_WITH_TIMEOUT(!message.isEmpty(), 5000);
            // Noted before the reject below, after which the dialog would be hidden in any case.
            stillOpen = print->isVisible();
            print->reject();
        } else if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            message = box->text();
            box->accept();
        }
    });
    QElapsedTimer clock;
    clock.start();
    window.form->keeper().print();
    QVERIFY2(clock.elapsed() < 10000, "printing took more than 10 s");
    QCOMPARE(message, QStringLiteral("Do „%1“ sa nedá tlačiť: %2.").arg(path, reason));
    QVERIFY(stillOpen);
    QCOMPARE(entriesOf(work.path()), before);
}

void TestKeepPicture::theNextSaveOpensWhereTheLastOneWent()
{
    QTemporaryDir folder;
    // The subfolder is made beforehand, so the dialog can enter it. It also makes the last folder
    // differ from the temporary folder itself, which a mere parent would not show.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("lekcia")));
    const QString first = folder.filePath(QStringLiteral("lekcia/razy.png"));
    Window window;
    QVERIFY(window.show());
    window.click("F1");
    QStringList offered;
    window.answerDialogs([&](QDialog *dialog) {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        QVERIFY(files);
        // Folder and name are joined into one string, so that a single comparison covers both: the
        // second dialog must show the path of "lekcia" followed by "|razy.png".
        offered << files->directory().absolutePath() + QLatin1Char('|') +
                       QFileInfo(files->selectedFiles().value(0)).fileName();
        if (offered.size() == 1) {
            files->selectFile(first);
            static_cast<QDialog *>(files)->accept();
        } else {
            files->reject();
        }
    });
    window.form->keeper().save();
    // The first save must have succeeded, as the second dialog is expected to follow a file that
    // was written.
    QVERIFY(QFile::exists(first));
    window.form->keeper().save();
    QCOMPARE(offered.size(), 2);
    QCOMPARE(offered.at(1), folder.filePath(QStringLiteral("lekcia")) + QStringLiteral("|razy.png"));
}

void TestKeepPicture::fileDialogsReadNoFileTheyList_data()
{
    QTest::addColumn<QString>("which");
    QTest::newRow("the save dialog") << "save";
    QTest::newRow("the print dialog's file dialog") << "print";
}

void TestKeepPicture::fileDialogsReadNoFileTheyList()
{
    // A folder with a pipe "x" and a picture "y" whose name does not tell
    // its type: listing them must open neither (a reader of the pipe, or
    // of a file in /proc, could wait for ever).
    QFETCH(QString, which);
    QTemporaryDir folder;
    const QString pipe = folder.filePath(QStringLiteral("x"));
    const QString picture = folder.filePath(QStringLiteral("y"));
    QVERIFY(makeFifo(pipe));
    {
        // The braces close the file before it is looked at again, so its bytes are written out by
        // then. The contents are a real PNG of 8 by 8 pixels: something that looks into the file
        // to find its type would have reason to read it.
        QFile file(picture);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(picture_output::pngBytes(QImage(8, 8, QImage::Format_RGB32), QStringLiteral("y")));
    }
    // Last read long ago, so that any read of it shows in its time.
    const QDateTime longAgo(QDate(2001, 1, 1), QTime(12, 0));
    {
        QFile file(picture);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The time is set last, once the contents are written. A date in 2001 is also older than
        // the file's modification time, and in that case even a file system that updates access
        // times sparingly (relatime) records the next read.
        QVERIFY(file.setFileTime(longAgo, QFileDevice::FileAccessTime));
    }
    const auto pipeHasNoReader = [&pipe] {
        // Opening a pipe for writing without waiting fails with ENXIO when no one has it open for
        // reading. Success means that there is a reader, and another error counts as "not known to
        // be free", so both give false. A descriptor that was opened is closed at once, so the
        // probe leaves nothing behind.
        const int writer = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
        const bool none = writer < 0 && errno == ENXIO;
        if (writer >= 0)
            ::close(writer);
        return none;
    };

    Window window;
    QVERIFY(window.show());
    window.click("F1");
    bool listed = false;
    bool answered = false;
    bool noReader = true;
    // One answer serves both rows. For "save" it sees two file dialogs in turn. For "print" it
    // sees the print dialog, whose browse button opens a file dialog, and so it is entered a
    // second time before the first call has ended.
    window.answerDialogs([&](QDialog *dialog) {
        if (auto *print = qobject_cast<QPrintDialog *>(dialog)) {
            auto *printers = print->findChild<QComboBox *>(QStringLiteral("printers"));
            auto *fileName = print->findChild<QLineEdit *>(QStringLiteral("filename"));
            printers->setCurrentIndex(printers->count() - 1);
            // The name typed here leads the browser to the test's folder, where the pipe and the
            // picture lie.
            fileName->setText(folder.filePath(QStringLiteral("tlac.pdf")));
            auto *browser = print->findChild<QToolButton *>(QStringLiteral("ownFileBrowser"));
            QVERIFY2(browser && browser->isVisible() && browser->isEnabled(), "no file browser of the program's own");
            // Qt shows its own button whenever the file's name is shown.
            auto *qtBrowser = print->findChild<QToolButton *>(QStringLiteral("fileBrowser"));
            QVERIFY2(!qtBrowser || !qtBrowser->isVisible(), "Qt's file browser shows beside the program's");
            // The click returns after the file dialog has been answered and closed, so cancelling
            // the print dialog on the next line does not cut the listing short.
            browser->click();
            print->reject();
            return;
        }
        auto *files = qobject_cast<QFileDialog *>(dialog);
        QVERIFY(files);
        // Applies to the first of the two saves alone: its dialog opens elsewhere, and saving
        // prvy.png makes the folder the place of the last save. The second dialog opens there and
        // goes on to the checks below.
        if (which == QLatin1String("save") && !listed && files->directory().absolutePath() != folder.path()) {
            // The first save puts a picture there; the next dialog opens there.
            files->selectFile(folder.filePath(QStringLiteral("prvy.png")));
            static_cast<QDialog *>(files)->accept();
            return;
        }
        QCOMPARE(files->directory().absolutePath(), folder.path());
        auto *model = files->findChild<QFileSystemModel *>();
        QVERIFY(model);
        QElapsedTimer clock;
        clock.start();
        // The model fills itself in the background, so the rows arrive some time after the dialog
        // is shown. The pipe is probed every 50 ms meanwhile, as a reader might hold it for a
        // moment only. Once `noReader` is false it stays false.
        while (model->rowCount(model->index(folder.path())) < 2 && clock.elapsed() < 5000) {
            noReader = noReader && pipeHasNoReader();
            QTest::qWait(50);
        }
        listed = true;
        // It answers: a key moves the selection in its list.
        auto *list = files->findChild<QListView *>(QStringLiteral("listView"));
        QVERIFY(list);
        list->setFocus();
        // The current row is remembered before the key press, and a change of it is the sign that
        // the dialog is alive. The clock is restarted before the press too, so time spent stuck
        // inside the key's handling counts towards the two seconds.
        const QModelIndex before = list->currentIndex();
        clock.restart();
        QTest::keyClick(list, Qt::Key_Down);
        answered = QTest::qWaitFor([&] { return list->currentIndex() != before; }, 2000) && clock.elapsed() < 2000;
        // Ten more probes, 50 ms apart, watch for another half second, in case a file is opened
        // for its icon or type after its name is already listed.
        for (int i = 0; i < 10; ++i) {
            noReader = noReader && pipeHasNoReader();
            QTest::qWait(50);
        }
        files->reject();
    });
    if (which == QLatin1String("save")) {
        // Called twice on purpose: the first save moves the dialog to the folder, the second is
        // the one examined.
        window.form->keeper().save();
        window.form->keeper().save();
    } else {
        window.form->keeper().print();
    }
    QVERIFY(listed);
    QVERIFY2(answered, "the dialog did not answer a key within 2 s");
    QVERIFY2(noReader, "the pipe was opened");
    QVERIFY(pipeHasNoReader());
    // The other half of the proof: an access time still in 2001 means that the picture was listed
    // without being read.
    QCOMPARE(QFileInfo(picture).fileTime(QFileDevice::FileAccessTime), longAgo);
}

void TestKeepPicture::thePrintDialogOffersTheLastFileAgain()
{
    QTemporaryDir folder;
    const QString first = folder.filePath(QStringLiteral("hodina2.pdf"));
    Window window;
    QVERIFY(window.show());
    window.click("F1");
    QStringList offered;
    window.answerDialogs([&](QDialog *dialog) {
        auto *print = qobject_cast<QPrintDialog *>(dialog);
        QVERIFY(print);
        auto *fileName = print->findChild<QLineEdit *>(QStringLiteral("filename"));
        // Read before the answer sets anything, so the list holds what the dialog itself proposed.
        // Just the second entry is compared; the first depends on where printing to a file starts
        // out.
        offered << fileName->text();
        if (offered.size() == 1) {
            print->printer()->setOutputFormat(QPrinter::PdfFormat);
            print->printer()->setOutputFileName(first);
            print->done(QDialog::Accepted);
        } else {
            print->reject();
        }
    });
    window.form->keeper().print();
    // The name is offered again after a print that worked, so the file must exist before the
    // second dialog is opened.
    QVERIFY(QFile::exists(first));
    window.form->keeper().print();
    QCOMPARE(offered.size(), 2);
    QCOMPARE(offered.at(1), first);
}

void TestKeepPicture::aNameWithoutExtensionAsksBeforeReplacing()
{
    QTemporaryDir folder;
    const QString existing = folder.filePath(QStringLiteral("graf.png"));
    {
        // The file is closed at the end of the braces, so "earlier" is on the disk when the dialog
        // looks for it.
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("earlier");
    }
    Window window;
    QVERIFY(window.show());
    window.click("F1");
    QStringList asked;
    window.answerDialogs([&](QDialog *dialog) {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        QVERIFY(files);
        // Set before accept() is called, since accept() opens the question and waits for it. The
        // timer fires inside that wait and finds the question as the active modal window. It is
        // looked up this way because Qt's dialog asks it itself, and it is not passed to this
        // answer as a dialog of the window.
        QTimer::singleShot(0, files, [&asked] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                asked << box->text();
                box->button(QMessageBox::No)->click();
            }
        });
        // "graf" typed: the dialog adds ".png" and asks before replacing.
        files->selectFile(folder.filePath(QStringLiteral("graf")));
        static_cast<QDialog *>(files)->accept();
        // After No the file dialog stays open with its name, so it still has to be cancelled for
        // save() to return.
        files->reject();
    });
    window.form->keeper().save();
    QCOMPARE(asked.size(), 1);
    // The question must name graf.png although "graf" was entered: the extension is added before
    // the look for an existing file, otherwise the file would be replaced unasked.
    QVERIFY2(asked.first().contains(QStringLiteral("graf.png")), qPrintable(asked.first()));
    QCOMPARE(contentsOf(existing), QByteArray("earlier"));
}

void TestKeepPicture::cancellingThePrintDialogPrintsNothing()
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("tlac.pdf"));
    Window window;
    QVERIFY(window.show());
    window.click("F1");
    window.answerDialogs([&](QDialog *dialog) {
        auto *print = qobject_cast<QPrintDialog *>(dialog);
        QVERIFY(print);
        // The printer is made fully ready to write tlac.pdf, so the cancel is the one thing that
        // keeps the file from appearing.
        print->printer()->setOutputFormat(QPrinter::PdfFormat);
        print->printer()->setOutputFileName(pdf);
        print->reject();
    });
    window.form->keeper().print();
    QVERIFY(QDir(folder.path()).isEmpty());
}

void TestKeepPicture::aPageNarrowerThanThePlotNarrowsIt_data()
{
    QTest::addColumn<QSizeF>("page");   // millimetres
    QTest::addColumn<double>("inches"); // the picture's printed width
    // 613 pixels at 96 per inch are 6.385 inches (162 mm): on A4 the plot
    // keeps that width; on a page 80 mm wide inside its margins it takes
    // those 80 mm (3.150 inches).
    QTest::newRow("A4") << QSizeF(210, 297) << 613.0 / 96;
    QTest::newRow("a page 100 mm wide") << QSizeF(100, 150) << 80.0 / 25.4;
}

void TestKeepPicture::aPageNarrowerThanThePlotNarrowsIt()
{
    QFETCH(QSizeF, page);
    QFETCH(double, inches);
    QTemporaryDir folder;
    Window window;
    QVERIFY(window.show());
    window.draw({3, 4, 45});
    // Margins of 10 mm on each side leave 210 - 20 = 190 mm on A4, more than the 162 mm the plot
    // needs, and 100 - 20 = 80 mm on the small page, which is less. The two rows thus fall on
    // either side of the limit.
    const QPageLayout layout(QPageSize(page, QPageSize::Millimeter), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                             QPageLayout::Millimeter);
    const QString pdf = folder.filePath(QStringLiteral("tlac.pdf"));
    // The box the page gives the plot, in the page's dots at 1200 an inch.
    QRectF box;
    // The drawing function given here draws nothing and just keeps the rectangle it is handed, so
    // the layout can be measured directly instead of being read off a rendered page. It holds
    // `box` by reference, so `box` must outlive the pdfBytes() call.
    const picture_output::PagePlot plot{[&box](QPainter &, const QRectF &given) { box = given; }, {}};
    {
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(picture_output::pdfBytes(layout, 1200, QStringLiteral("test"), plot,
                                            QString::fromStdString(window.form->record().sentence()), window.form->font()));
    }
    // Dots divided by 1200 give inches: about 7663 dots make 6.385 inches on A4, and about 3780
    // make 3.150 on the small page. The allowance of 0.01 inch is 12 dots, room enough for
    // rounding.
    QVERIFY2(std::abs(box.width() / 1200 - inches) < 0.01, qPrintable(QStringLiteral("printed %1 inches wide").arg(box.width() / 1200)));
    // The height shrinks with the width, so the plot is not distorted on the narrow page.
    QCOMPARE(box.width() / box.height(), 613.0 / 509.0);

    // The caption in the window's face at its size on screen: 11 pixels at
    // 96 per inch are 8.25 points, a word's box about that high.
    QProcess words;
    // With -bbox, pdftotext writes each word with the corners of its box in points, here to the
    // standard output. If the program cannot be started, waitForFinished() gives false and the
    // test fails there.
    words.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    QVERIFY(words.waitForFinished(30000));
    const QString boxes = QString::fromUtf8(words.readAllStandardOutput());
    // "Graf:" is the word the caption begins with. The two groups catch the top and the bottom of
    // its box, and their difference is the height in points.
    static const QRegularExpression word(QStringLiteral("yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">Graf:"));
    const QRegularExpressionMatch match = word.match(boxes);
    QVERIFY2(match.hasMatch(), qPrintable(boxes.left(500)));
    const double height = match.captured(2).toDouble() - match.captured(1).toDouble();
    QVERIFY2(height > 7 && height < 10.5, qPrintable(QStringLiteral("the caption's words are %1 points high").arg(height)));
}

void TestKeepPicture::cancellingSavesNothingAndNoSettingsAreKept()
{
    const QString home = QDir::homePath();
    // Taken before the window is made, so that anything written from its creation to its end would
    // show.
    const QStringList before = filesBelow(home);
    QTemporaryDir folder;
    {
        Window window;
        // A curve is drawn so that there is a picture to keep; the first dialog is then cancelled
        // and the second accepted. The accepted save matters as much as the cancelled one, since a
        // dialog that has been used is the likelier one to store its last folder.
        window.click("F1");
        int asked = 0;
        window.answerDialogs([&](QDialog *dialog) {
            ++asked;
            auto *files = qobject_cast<QFileDialog *>(dialog);
            QVERIFY(files);
            if (asked == 1) {
                files->reject();
            } else {
                files->selectFile(folder.filePath(QStringLiteral("graf.png")));
                static_cast<QDialog *>(files)->accept(); // as its Save button does
            }
        });
        window.form->keeper().save();
        QVERIFY(QDir(folder.path()).isEmpty());
        window.form->keeper().save();
        QCOMPARE(asked, 2);
        QVERIFY(QFile::exists(folder.filePath(QStringLiteral("graf.png"))));
    }
    // The dialogs are gone and have written what they keep; not here.
    QCOMPARE(filesBelow(home), before);
}

namespace {

// Gives the program's standard output, or a text starting with FAILED when it could not be
// started, took over a minute, crashed or returned an error code. Callers must look for that
// start, as there is no other sign of failure.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("FAILED: %1 %2").arg(program, QString::fromUtf8(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// How many pixels of a rendered page are near each curve's colour.
std::array<int, 3> curveInk(const QImage &page)
{
    // The counts start at zero through the empty braces. Each condition is a bool, added as 0 or
    // 1: a pixel of (0, 128, 0) adds one to the first count. White, grey and black add to none,
    // and neither does a pale edge such as (255, 128, 128), so just the solid middle of a line is
    // counted.
    std::array<int, 3> counts{};
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QRgb p = page.pixel(x, y);
            counts[0] += qGreen(p) > 100 && qRed(p) < 60 && qBlue(p) < 60;
            counts[1] += qBlue(p) > 180 && qRed(p) < 60 && qGreen(p) < 60;
            counts[2] += qRed(p) > 180 && qGreen(p) < 60 && qBlue(p) < 60;
        }
    }
    return counts;
}

} // namespace

void TestKeepPicture::printingDrawsThePlotAsLinesWithItsCaption()
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("tlac.pdf"));
    Window window;
    QVERIFY(window.show());
    window.draw({3, 4, 45});
    window.click("sinus"); // F2 again, of another frequency: a repeat
    window.answerDialogs([&](QDialog *dialog) {
        auto *print = qobject_cast<QPrintDialog *>(dialog);
        QVERIFY(print);
        print->printer()->setOutputFormat(QPrinter::PdfFormat);
        print->printer()->setOutputFileName(pdf);
        // Accepted as the dialog's Print button does, without its settings
        // taking the printer back.
        print->done(QDialog::Accepted);
    });
    window.form->keeper().print();
    QVERIFY(QFile::exists(pdf));

    // Lines and text, no picture of the plot in it.
    const QString listing = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    QVERIFY2(!listing.startsWith(QStringLiteral("FAILED")), qPrintable(listing));
    // `pdfimages -list` prints two heading lines and then one line per image, so two lines in all
    // mean that the PDF holds no image.
    QCOMPARE(listing.trimmed().split(QLatin1Char('\n')).size(), 2); // the heading alone
    // Each curve in its colour on the rendered page.
    QVERIFY(!run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"),
                                             QStringLiteral("-singlefile"), pdf, folder.filePath(QStringLiteral("page"))})
                 .startsWith(QStringLiteral("FAILED")));
    // pdftoppm is given the name "page" and adds .png itself; with -singlefile it puts no page
    // number in between.
    const QImage page = QImage(folder.filePath(QStringLiteral("page.png"))).convertToFormat(QImage::Format_RGB32);
    // Each of the three colours has to pass on its own, so one missing curve cannot be made up for
    // by the ink of the others.
    for (const int ink : curveInk(page))
        QVERIFY2(ink > 500, qPrintable(QStringLiteral("%1 pixels of a curve's colour").arg(ink)));

    // The legend, then the caption, as text.
    const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).simplified();
    const QString sentence = QString::fromStdString(window.form->record().sentence());
    // The caption must be the very last text of the page, after the legend, not merely be
    // somewhere on it.
    QVERIFY2(text.endsWith(sentence), qPrintable(text));
    for (const QString &entry : vector_drawing::legend(window.form->record()))
        QVERIFY2(text.contains(entry), qPrintable(entry));
}

void TestKeepPicture::exportsAreVectorFilesWithTheSentence_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("name");
    // The rows also cover the names: "graf" must gain .svg, and "graf.PDF" must be kept with its
    // extension in upper case.
    QTest::newRow("SVG") << int(PictureKeeper::Format::Svg) << QStringLiteral("graf");
    QTest::newRow("PDF") << int(PictureKeeper::Format::Pdf) << QStringLiteral("graf.PDF");
}

void TestKeepPicture::exportsAreVectorFilesWithTheSentence()
{
    QFETCH(int, format);
    QFETCH(QString, name);
    const bool svg = format == int(PictureKeeper::Format::Svg);
    QTemporaryDir folder;
    Window window;
    QVERIFY(window.show());
    window.draw({9, 10, 0});
    window.click("sinus");
    window.answerDialogs([&](QDialog *dialog) {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        QVERIFY(files);
        QCOMPARE(files->windowTitle(), svg ? QStringLiteral("Uložiť ako SVG") : QStringLiteral("Uložiť ako PDF"));
        files->selectFile(folder.filePath(name));
        static_cast<QDialog *>(files)->accept();
    });
    window.form->keeper().save(PictureKeeper::Format(format));
    const QString path = folder.filePath(svg ? QStringLiteral("graf.svg") : name);
    QVERIFY(QFile::exists(path));
    const QString sentence = QString::fromStdString(window.form->record().sentence());
    if (svg) {
        QSvgRenderer renderer(path);
        QVERIFY(renderer.isValid());
        // The view box is the size of the plot's surface, 613 by 509, so one unit of the SVG is
        // one pixel of the picture.
        QCOMPARE(renderer.viewBoxF(), QRectF(0, 0, 613, 509));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        // The sentence is escaped in the same way before the search, since characters such as & or
        // < cannot stand as they are in XML.
        QVERIFY2(text.contains(QStringLiteral("<title>%1</title>").arg(sentence.toHtmlEscaped())), qPrintable(text.left(400)));
        // The second F2 dashed apart from the first.
        QVERIFY(text.contains(QStringLiteral("stroke-dasharray")));
        QImage drawn(613, 509, QImage::Format_RGB32);
        // A new QImage has undefined contents, so without the white ground stray pixels could be
        // counted as ink.
        drawn.fill(Qt::white);
        QPainter painter(&drawn);
        renderer.render(&painter);
        // The painter is ended before the pixels are read, so that all drawing is finished by
        // then.
        painter.end();
        // The limit is lower than the 500 of the printed page, which is rendered at 150 dots per
        // inch; here the plot is at its own size and its lines cover fewer pixels.
        for (const int ink : curveInk(drawn))
            QVERIFY(ink > 300);
    } else {
        const QString info = run(QStringLiteral("pdfinfo"), {path});
        // pdfinfo pads its columns with spaces, so both sides are simplified before the sentence
        // is looked for.
        QVERIFY2(info.contains(QStringLiteral("Title:") ) && info.simplified().contains(sentence.simplified()), qPrintable(info));
        // At 96 dots per inch the page comes out with as many pixels as the plot: 613 pixels are
        // 459.75 points, and 459.75 / 72 × 96 is 613 again.
        QVERIFY(!run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                                                 QStringLiteral("-singlefile"), path, folder.filePath(QStringLiteral("page"))})
                     .startsWith(QStringLiteral("FAILED")));
        const QImage page = QImage(folder.filePath(QStringLiteral("page.png"))).convertToFormat(QImage::Format_RGB32);
        // The page is the plot's size (rounded up to whole pixels).
        QVERIFY2(std::abs(page.width() - 613) <= 1 && std::abs(page.height() - 509) <= 1,
                 qPrintable(QStringLiteral("%1 x %2").arg(page.width()).arg(page.height())));
        for (const int ink : curveInk(page))
            QVERIFY(ink > 300);
        const QString listing = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
        QCOMPARE(listing.trimmed().split(QLatin1Char('\n')).size(), 2);
    }
}

void TestKeepPicture::shortcutsWorkFromButtonsAndFields_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("dialog");
    // The last column is the object name of the dialog that must open. Copying opens none, so its
    // row expects an empty string, which is also what `opened` holds when no dialog appears.
    QTest::newRow("Ctrl+S on a button") << "F1" << int(Qt::Key_S) << "saveDialog";
    QTest::newRow("Ctrl+S in a field") << "ff2" << int(Qt::Key_S) << "saveDialog";
    QTest::newRow("Ctrl+P on a button") << "Koniec" << int(Qt::Key_P) << "printDialog";
    QTest::newRow("Ctrl+P in a field") << "faza" << int(Qt::Key_P) << "printDialog";
    QTest::newRow("Ctrl+C on a button") << "zmazat" << int(Qt::Key_C) << QString();
}

void TestKeepPicture::shortcutsWorkFromButtonsAndFields()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QString, dialog);
    Window window;
    QVERIFY(window.show());
    window.click("F1");
    QString opened;
    window.answerDialogs([&](QDialog *shown) {
        opened = shown->objectName();
        // Cancelling ends the dialog's wait, and with it the keyClick() below that opened it.
        shown->reject();
    });
    QWidget *target = child(*window.form, qPrintable(focus));
    target->setFocus();
    // Cleared just before the key, so what is found afterwards can come from this key press alone.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(target, Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(opened, dialog);
    if (key == Qt::Key_C) {
        QCOMPARE(qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData()).convertToFormat(
                     QImage::Format_RGB32),
                 window.picture());
        // No number was typed in this test, so the F1 curve has the frequency the window starts
        // with, 1.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Graf: F1 (frekvencia 1)."));
    }
}

void TestKeepPicture::fieldKeepsItsOwnCopy()
{
    Window window;
    QVERIFY(window.show());
    window.click("F1");
    window.type("ff1", QStringLiteral("17"));
    // Select all first: Ctrl+C in a field copies the selection, so the clipboard must then hold
    // "17". This is the other side of the shortcut test above, where the same keys on a button
    // copy the picture.
    QTest::keyClick(window.field("ff1"), Qt::Key_A, Qt::ControlModifier);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(window.field("ff1"), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("17"));
    // The text alone would not be enough, because copying the picture also puts a text on the
    // clipboard; there must be no image beside it.
    QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasImage());
}

void TestKeepPicture::menuKeyAndShiftF10OpenTheRightMenu_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("shiftF10");
    QTest::addColumn<QString>("entry");
    // One entry tells the two menus apart: the plot's menu has "Kopírovať obrázok", while
    // "Vystrihnúť" (cut) belongs to a text field's menu.
    const QString plotEntry = QStringLiteral("Kopírovať obrázok");
    const QString fieldEntry = QStringLiteral("Vystrihnúť");
    QTest::newRow("Menu key on a button") << "Vysledok" << false << plotEntry;
    QTest::newRow("Shift+F10 on a button") << "sinus" << true << plotEntry;
    QTest::newRow("Menu key in a field") << "ff1" << false << fieldEntry;
    QTest::newRow("Shift+F10 in a field") << "faza" << true << fieldEntry;
}

void TestKeepPicture::menuKeyAndShiftF10OpenTheRightMenu()
{
    QFETCH(QString, focus);
    QFETCH(bool, shiftF10);
    QFETCH(QString, entry);
    Window window;
    QVERIFY(window.show());
    QWidget *target = child(*window.form, qPrintable(focus));
    target->setFocus();
    QStringList entries;
    QPoint at;
    // As with the mouse, the menu is read from inside its own wait. Its position is taken before
    // it is closed, for the check at the end.
    QTimer::singleShot(0, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        at = menu->pos();
        for (const QAction *action : menu->actions())
            entries << action->text();
        menu->close();
    });
    if (shiftF10) {
        // This one is sent as a real key press, so the program's handling of Shift+F10 is tested.
        // The Menu key is replaced by the event Qt makes of it, with the reason Keyboard instead
        // of Mouse.
        QTest::keyClick(target, Qt::Key_F10, Qt::ShiftModifier);
    } else {
        // What Qt sends on the Menu key.
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(5, 5), target->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(target, &request);
    }
    // The accelerator marks are removed before the search, and containment is enough, since an
    // entry's text may go on with its shortcut.
    QVERIFY2(entries.join(QLatin1Char('|')).remove(QLatin1Char('&')).contains(entry), qPrintable(entries.join('|')));
    // True for the rows that expect the plot's menu: "Kopírovať obrázok" starts with "Kop" and
    // "Vystrihnúť" does not. For a field, where its own menu opens is not examined.
    if (entry.startsWith(QStringLiteral("Kop"))) {
        // At the focused button (the screen may push a tall menu up, never
        // sideways here), and the focus stays where it was.
        const QPoint centre = target->mapToGlobal(QPoint(target->width() / 2, target->height() / 2));
        // One pixel is allowed because halving an odd width rounds down.
        QVERIFY2(std::abs(at.x() - centre.x()) <= 1, qPrintable(QStringLiteral("%1 vs %2").arg(at.x()).arg(centre.x())));
        QCOMPARE(window.form->focusWidget(), target);
    }
}

void TestKeepPicture::returnAndEnterClickButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    // Six buttons with two keys each make twelve rows, named for instance "Return on F1" and
    // "keypad Enter on F1".
    for (const char *name : {"F1", "sinus", "Vysledok", "suradnice", "zmazat", "Koniec"}) {
        QTest::addRow("Return on %s", name) << name << int(Qt::Key_Return);
        QTest::addRow("keypad Enter on %s", name) << name << int(Qt::Key_Enter);
    }
}

void TestKeepPicture::returnAndEnterClickButtons()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    Window window;
    QVERIFY(window.show());
    QPushButton *target = window.button(qPrintable(button));
    target->setFocus();
    QSignalSpy clicked(target, &QPushButton::clicked);
    // A real keypad Enter arrives with the keypad modifier, so the simulated one carries it too; a
    // handler that asks for no modifiers at all would miss it.
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(target, Qt::Key(key), modifiers);
    // Exactly one click: a key handled both by the button and by the window would give two.
    QCOMPARE(clicked.count(), 1);
    // The click must also have its effect. "Koniec" closes the window, and the four drawing
    // buttons make the picture differ from an empty surface. "zmazat" is left out, since there is
    // nothing drawn for it to change.
    if (button == QLatin1String("Koniec"))
        QVERIFY(!window.form->isVisible());
    else if (button != QLatin1String("zmazat"))
        QVERIFY(window.picture() != plotting::PlotSurface(QGuiApplication::palette()).image());
}

void TestKeepPicture::dialogsShowNoEnglishWord()
{
    QTemporaryDir folder;
    const QString existing = folder.filePath(QStringLiteral("graf.png"));
    {
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    Window window;
    QVERIFY(window.show());
    window.click("F1");
    QStringList english;
    QStringList faces;
    QStringList question;
    // Four dialogs pass through here: the file dialog, the message about the failed save, the file
    // dialog offered again, and the print dialog. Each adds its font to `faces`, whose size
    // therefore tells where in this order the test is.
    window.answerDialogs([&](QDialog *dialog) {
        faces << dialog->font().family();
        if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
            english << englishIn(textsOf(files));
            // More than two fonts means that the file dialog and the message have been seen
            // already, so this is the repeated offer, and cancelling it ends save().
            if (faces.size() > 2) {
                files->reject();
                return;
            }
            // First the question before replacing a file, answered No.
            QTimer::singleShot(0, files, [&question] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                if (!box)
                    return;
                // The marks are removed because the buttons read "&Áno" and "&Nie", while the
                // checks below look for the bare words.
                question = textsOf(box).replaceInStrings(QStringLiteral("&"), QString());
                box->button(QMessageBox::No)->click();
            });
            files->selectFile(existing);
            static_cast<QDialog *>(files)->accept(); // as its Save button does
            files->selectFile(QStringLiteral("/sys/kernel/graf.png"));
            static_cast<QDialog *>(files)->accept(); // as its Save button does
        } else if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            english << englishIn(textsOf(box));
            box->accept();
        } else if (auto *print = qobject_cast<QPrintDialog *>(dialog)) {
            // With its options shown.
            for (QPushButton *more : print->findChildren<QPushButton *>()) {
                // A button with ">>" in its text unfolds the further options, so their texts are
                // collected from the widgets as a person would see them.
                if (more->text().contains(QStringLiteral(">>")))
                    more->click();
            }
            english << englishIn(textsOf(print));
            print->reject();
        }
    });
    window.form->keeper().save();
    window.form->keeper().print();
    QVERIFY2(english.isEmpty(), qPrintable(english.join(QStringLiteral(", "))));
    QVERIFY2(question.contains(QStringLiteral("Áno")) && question.contains(QStringLiteral("Nie")),
             qPrintable(question.join(QLatin1Char('|'))));
    QVERIFY2(englishIn(question).isEmpty(), qPrintable(englishIn(question).join(QLatin1Char('|'))));
    // The dialogs, the menus and the hint are in the window's face.
    QCOMPARE(faces, QStringList(4, window.form->font().family()));
    QCOMPARE(QToolTip::font().family(), window.form->font().family());
    QCOMPARE(QMenu().font().family(), window.form->font().family());

    // The field's own menu is Slovak too.
    QStringList entries;
    QTimer::singleShot(0, [&entries] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (const QAction *action : menu->actions())
                entries << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
            menu->close();
        }
    });
    SpinEdit *field = window.field("ff1");
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(5, 5), field->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(field, &request);
    for (const char *slovak : {"Späť", "Vystrihnúť", "Kopírovať", "Vložiť"})
        QVERIFY2(entries.contains(QString::fromUtf8(slovak)), qPrintable(entries.join(QLatin1Char('|'))));
    QVERIFY2(englishIn(entries).isEmpty(), qPrintable(englishIn(entries).join(QLatin1Char('|'))));
}

// Kept outside the test because qInstallMessageHandler() takes a plain function pointer: a lambda
// can serve as one only if it captures nothing, so it needs somewhere fixed to write to.
static QStringList warnings;

void TestKeepPicture::thePrintersPropertiesOpenWithoutAWarning()
{
    Window window;
    QVERIFY(window.show());
    window.click("F1");
    warnings.clear();
    // What Qt says while the dialogs run; the offscreen platform's notes
    // about what it cannot do are its own.
    const QtMessageHandler earlier = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type != QtDebugMsg && !text.startsWith(QLatin1String("This plugin does not support")))
            warnings << text;
    });
    bool shown = false;
    window.answerDialogs([&](QDialog *dialog) {
        auto *print = qobject_cast<QPrintDialog *>(dialog);
        QVERIFY(print);
        auto *properties = print->findChild<QPushButton *>(QStringLiteral("properties"));
        QVERIFY(properties);
        // Set before the click, because the properties dialog holds the control until it is
        // closed. After 100 ms a modal window other than the print dialog is the properties
        // dialog. The print dialog is cancelled 50 ms later whether or not one was found, so the
        // test ends either way and `shown` tells the difference.
        QTimer::singleShot(100, print, [&shown, print] {
            if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != print) {
                shown = true;
                modal->close();
            }
            QTimer::singleShot(50, print, [print] { print->reject(); });
        });
        properties->click();
    });
    window.form->keeper().print();
    // Put back before the checks, since one that fails returns at once and would leave this
    // handler in place for the tests that follow.
    qInstallMessageHandler(earlier);
    QVERIFY(shown);
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('|'))));
}

void TestKeepPicture::qtsOwnTextsAreSlovak_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("slovak");
    // The standard buttons as the themes name them: without a desktop theme
    // or under KDE, and under GNOME or GTK.
    QTest::newRow("Yes, no theme") << "QPlatformTheme" << "&Yes" << QStringLiteral("&Áno");
    QTest::newRow("No, no theme") << "QPlatformTheme" << "&No" << QStringLiteral("&Nie");
    QTest::newRow("Save, no theme") << "QPlatformTheme" << "Save" << QStringLiteral("Uložiť");
    QTest::newRow("Cancel, no theme") << "QPlatformTheme" << "Cancel" << QStringLiteral("Zrušiť");
    QTest::newRow("Discard, no theme") << "QPlatformTheme" << "Discard" << QStringLiteral("Zahodiť");
    QTest::newRow("OK, GNOME") << "QGnomeTheme" << "&OK" << QStringLiteral("&OK");
    QTest::newRow("Cancel, GNOME") << "QGnomeTheme" << "&Cancel" << QStringLiteral("&Zrušiť");
    QTest::newRow("Close without saving, GNOME") << "QGnomeTheme" << "Close without Saving"
                                                 << QStringLiteral("Zavrieť bez uloženia");
    QTest::newRow("a file that cannot be replaced") << "QSaveFile" << "Existing file %1 is not writable"
                                                    << QStringLiteral("Súbor %1 už existuje a nedá sa doň zapisovať");
    QTest::newRow("an envelope") << "QPageSize" << "Envelope C5" << QStringLiteral("Obálka C5");
    QTest::newRow("a size in inches") << "QPageSize" << "Folio (8.27 x 13 in)" << QStringLiteral("Folio (8,27 × 13 palca)");
    QTest::newRow("a paper's own name stays") << "QPageSize" << "Letter / ANSI A" << QStringLiteral("Letter / ANSI A");
    QTest::newRow("Qt's own catalogue still answers") << "QFileDialog" << "&Save" << QStringLiteral("&Uložiť");
}

void TestKeepPicture::qtsOwnTextsAreSlovak()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, slovak);
    // Asks the translators that are installed in the running application. A text without a
    // translation comes back unchanged, so a missing one shows as English here. The place %1 is
    // not filled by this call and must survive in the Slovak text.
    QCOMPARE(QCoreApplication::translate(qPrintable(context), qPrintable(source)), slovak);
    // One accelerator at most.
    QVERIFY(slovak.count(QLatin1Char('&')) <= 1);
    // The window names its desktop entry, so the desktop (and Wayland's app
    // id) matches it to the menu entry and its icon.
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("sk.vlnoplet.VlnopletKmitov"));
}

int main(int argc, char **argv)
{
    // A home and configuration folder of the test's own, whatever the
    // desktop's language.
    QTemporaryDir home;
    // The environment is set before QApplication is made, because Qt reads the language and the
    // configuration folder from it as it starts; this is why the test has a main() of its own.
    // English and the C locale make sure that Slovak texts come from the program and not from the
    // desktop's language.
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
    qputenv("LANGUAGE", "en");
    qputenv("LC_ALL", "C.UTF-8");
    QApplication application(argc, argv);
    // Tests open and close one window after another, and "Koniec" closes the last one; without
    // this line that would ask the application to quit in the middle of the run.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // Made after the application and before the tests, and kept until they are over. Declared
    // later than `home`, it is also destroyed first, while the folder still exists.
    const ApplicationSetup setup;
    TestKeepPicture test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_keep_picture.moc"
