// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_keeper.h"

#include "file_saving.h"
#include "picture_output.h"
#include "plot_record.h"
#include "plot_surface.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

namespace {

const QString SaveTitle = QStringLiteral("Uložiť obrázok");
const QString PrintTitle = QStringLiteral("Tlačiť");
const QString DefaultName = QStringLiteral("vlnoplet.png");

// Why nothing was written at a name that is no file.
QString refusalReason(file_saving::Target target)
{
    using file_saving::Target;
    switch (target) {
    case Target::Directory:
        return QStringLiteral("je to priečinok, nie súbor");
    case Target::Device:
        return QStringLiteral("je to zariadenie, nie súbor");
    case Target::Fifo:
        return QStringLiteral("je to rúra (FIFO), nie súbor");
    case Target::Socket:
        return QStringLiteral("je to soket, nie súbor");
    case Target::Other:
    case Target::Nothing:
    case Target::RegularFile:
        break;
    }
    return QStringLiteral("nie je to obyčajný súbor");
}

QString reasonOf(const file_saving::Outcome &outcome)
{
    // Nothing in refused means that the name was not turned away, so the reason is then the text
    // of the failed write.
    return outcome.refused != file_saving::Target::Nothing ? refusalReason(outcome.refused) : outcome.failure;
}

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString startFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

} // namespace

PictureKeeper::PictureKeeper(QWidget *window, const plotting::PlotSurface &surface, const PlotRecord &record)
    : QObject(window), window_(window), surface_(surface), record_(record)
{
}

QString PictureKeeper::description() const
{
    return QString::fromStdString(record_.sentence());
}

bool PictureKeeper::raiseOpenDialog() const
{
    if (!open_)
        return false;
    // A message box may lie over the open dialog and block it, so the topmost modal widget is
    // brought forward, not the dialog under it.
    QWidget *front = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : open_.data();
    front->raise();
    front->activateWindow();
    return true;
}

void PictureKeeper::run(QDialog &dialog)
{
    // Dialogs can nest: a message shown over the print dialog makes open_ point to the message,
    // and afterwards to the print dialog again. The QPointer becomes null if the outer dialog is
    // destroyed meanwhile.
    const QPointer<QDialog> outer = open_;
    open_ = &dialog;
    emit dialogOpened(&dialog);
    dialog.exec();
    open_ = outer;
}

void PictureKeeper::showMessage(const QString &title, const QString &text, QWidget *parent)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent ? parent : window_);
    box.setObjectName(QStringLiteral("keepingError"));
    run(box);
}

void PictureKeeper::copy()
{
    QGuiApplication::clipboard()->setMimeData(picture_output::imageWithText(surface_.image(), description()));
    emit announced(QStringLiteral("Obrázok skopírovaný."));
}

void PictureKeeper::save()
{
    // With a dialog already open, that one is brought forward and no second is started; print does
    // the same.
    if (raiseOpenDialog())
        return;
    // A full path, split below into folder and name: "/home/a/vlnoplet.png" opens the dialog in
    // "/home/a" with "vlnoplet.png" proposed.
    QString proposed = lastSaved_.isEmpty() ? QDir(startFolder()).filePath(DefaultName) : lastSaved_;
    // Ends when the user cancels, nothing is selected or the file is saved; a failure shows a
    // message and opens a new dialog.
    for (;;) {
        QFileDialog dialog(window_, SaveTitle, QFileInfo(proposed).path(), QStringLiteral("Obrázky PNG (*.png)"));
        dialog.setObjectName(QStringLiteral("saveDialog"));
        // Qt's own dialog: Slovak and in the window's face on every desktop.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(QStringLiteral("png"));
        dialog.selectFile(QFileInfo(proposed).fileName());
        run(dialog);
        if (dialog.result() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return;

        const QString chosen = dialog.selectedFiles().constFirst();
        // Kept before the name is checked, so a name turned down comes back for correction.
        proposed = chosen;
        const std::optional<QString> path = picture_output::pngFileName(chosen);
        if (!path) {
            showMessage(SaveTitle, QStringLiteral("Obrázok sa ukladá len vo formáte PNG. Zvoľte názov s príponou .png "
                                                  "namiesto „%1“; nič sa neuložilo.")
                                       .arg(shown(chosen)));
            continue;
        }
        // The PNG is encoded in memory first, from the picture as it stands at this attempt, so
        // encoding does not touch an earlier file.
        const file_saving::Outcome outcome =
            file_saving::saveWhole(picture_output::pngBytes(surface_.image(), description()), *path);
        if (outcome.saved()) {
            // Remembered only after success, and made absolute so that a later change of the
            // working directory cannot move it.
            lastSaved_ = QFileInfo(*path).absoluteFilePath();
            emit announced(QStringLiteral("Obrázok uložený do %1.").arg(QFileInfo(*path).fileName()));
            return;
        }
        // Said first; then the dialog again, at the same name, to choose
        // another place or try once more.
        showMessage(SaveTitle,
                    QStringLiteral("Obrázok sa nepodarilo uložiť do „%1“: %2").arg(shown(*path), reasonOf(outcome)));
        proposed = *path;
    }
}

void PictureKeeper::print()
{
    if (raiseOpenDialog())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Vlnoplet kmitov"));
    printer.setCreator(picture_output::softwareName());
    QPrintDialog dialog(&printer, window_);
    dialog.setObjectName(QStringLiteral("printDialog"));
    dialog.setWindowTitle(PrintTitle);
    // Must come before run, as the dialog's own check is connected from the start and would act on
    // the first press.
    guardOutputFile(dialog);
    run(dialog);
    if (dialog.result() != QDialog::Accepted)
        return;
    // A PDF file is built in memory; everything else, a real printer included, is drawn through
    // Qt's printer directly.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        printToFile(printer);
    else
        printOnPrinter(printer);
}

void PictureKeeper::guardOutputFile(QPrintDialog &dialog)
{
    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    auto *fileName = dialog.findChild<QLineEdit *>(QStringLiteral("filename"));
    // These are inner parts of Qt's dialog, found by class and object name. Where they do not
    // exist the dialog keeps its own behaviour.
    if (!buttons || !fileName)
        return;
    // Qt's own check of the output file opens it, which waits for a reader
    // on a pipe and writes to a device: this one comes first and turns such
    // names away before anything is opened.
    if (!QObject::disconnect(buttons, SIGNAL(accepted()), &dialog, SLOT(_q_checkFields())))
        return;
    // Connected only once Qt's own slot is off the button, so that slot runs solely by the call at
    // the end. With the dialog as context, the connection goes with it and its captured references
    // stay valid.
    connect(buttons, &QDialogButtonBox::accepted, &dialog, [this, &dialog, fileName] {
        const QString path = fileName->text();
        // A disabled or empty field names no file to test, so Qt's check takes over at once.
        if (fileName->isEnabled() && !path.isEmpty()) {
            const file_saving::Target target = file_saving::targetOf(path);
            if (!file_saving::isSaveable(target)) {
                showMessage(PrintTitle,
                            QStringLiteral("Do „%1“ sa nedá tlačiť: %2.").arg(shown(path), refusalReason(target)),
                            &dialog);
                // Returning without Qt's slot leaves the dialog open, so another name can be
                // entered.
                return;
            }
        }
        // The slot is private to Qt, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(&dialog, "_q_checkFields");
    });
}

void PictureKeeper::printToFile(QPrinter &printer)
{
    // Qt's printer empties its output file before the first page is made;
    // the page is made in memory instead and saved whole.
    const QString path = printer.outputFileName();
    const QByteArray pdf = picture_output::pdfBytes(printer.pageLayout(), printer.resolution(), printer.docName(),
                                                    surface_.image(), description(), window_->font());
    file_saving::Outcome outcome;
    // Empty bytes mean the page could not be made; saving them would replace an earlier file with
    // an empty one.
    if (pdf.isEmpty())
        outcome.failure = QStringLiteral("stranu sa nepodarilo pripraviť");
    else
        outcome = file_saving::saveWhole(pdf, path);
    if (!outcome.saved())
        showMessage(PrintTitle, QStringLiteral("Obrázok sa nepodarilo vytlačiť do súboru „%1“: %2")
                                    .arg(shown(path), reasonOf(outcome)));
}

void PictureKeeper::printOnPrinter(QPrinter &printer)
{
    const bool drawn = picture_output::drawPage(printer, surface_.image(), description(), window_->font());
    // The printer may report an error even when drawPage returns true, so both are checked.
    if (!drawn || printer.printerState() == QPrinter::Error)
        showMessage(PrintTitle,
                    QStringLiteral("Obrázok sa nepodarilo vytlačiť na tlačiarni „%1“.").arg(printer.printerName()));
}
