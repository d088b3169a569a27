// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The print module: Qt's print dialog and printer, and its SVG generator.
#include "print_module.h"

#include "file_saving.h"
#include "picture_output.h"

#include <QBuffer>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLayout>
#include <QLineEdit>
#include <QObject>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <QToolButton>
#ifdef VLNOPLET_SVG_EXPORT
#include <QSvgGenerator>
#endif

namespace {

const QString PrintTitle = QStringLiteral("Tlačiť");

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Keeps a widget on and off, shown and hidden, with another one.
class StateMirror : public QObject {
public:
    StateMirror(QWidget *source, QWidget *mirror)
        : QObject(source), mirror_(mirror)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const auto *source = static_cast<QWidget *>(watched);
        if (!mirror_)
            return false;
        if (event->type() == QEvent::EnabledChange)
            mirror_->setEnabled(source->isEnabled());
        else if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
            mirror_->setHidden(source->isHidden());
        return false;
    }

private:
    QPointer<QWidget> mirror_;
};

// The print dialog's own "…" opens a file dialog that reads the files it
// lists; the request's, in its place, types them by their names alone.
void replaceFileBrowser(QPrintDialog &dialog, QLineEdit &fileName, PrintRequest &request)
{
    auto *browser = dialog.findChild<QToolButton *>(QStringLiteral("fileBrowser"));
    QLayout *layout = browser && browser->parentWidget() ? browser->parentWidget()->layout() : nullptr;
    if (!layout)
        return;
    auto *own = new QToolButton(browser->parentWidget());
    own->setObjectName(QStringLiteral("ownFileBrowser"));
    own->setText(browser->text());
    own->setToolTip(browser->toolTip());
    own->setAccessibleName(browser->accessibleName().isEmpty() ? QStringLiteral("Vybrať súbor")
                                                               : browser->accessibleName());
    own->setEnabled(browser->isEnabled());
    own->setHidden(browser->isHidden());
    // The layout hands back the item that held Qt's button.
    QLayoutItem *replaced = layout->replaceWidget(browser, own);
    if (!replaced) {
        delete own;
        return;
    }
    delete replaced;
    // Qt still shows its button whenever the file's name is shown: kept in
    // a hidden holder, it never appears, and ours follows its switches.
    auto *holder = new QWidget(browser->parentWidget());
    holder->hide();
    browser->setParent(holder);
    browser->installEventFilter(new StateMirror(browser, own));
    QObject::connect(own, &QToolButton::clicked, &dialog, [&dialog, &fileName, &request] {
        if (const std::optional<QString> chosen = request.askFile(&dialog, fileName.text()))
            fileName.setText(QDir::toNativeSeparators(*chosen));
    });
}

void guardOutputFile(QPrintDialog &dialog, PrintRequest &request)
{
    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    auto *fileName = dialog.findChild<QLineEdit *>(QStringLiteral("filename"));
    if (!buttons || !fileName)
        return;
    replaceFileBrowser(dialog, *fileName, request);
    // Qt's own check of the output file opens it, which waits for a reader
    // on a pipe and writes to a device. The button box says which button
    // was clicked before it says "accepted": a name that is no file is
    // turned away then, the box silenced until its click is over so that
    // Qt's check never runs, and the reason said after.
    QObject::connect(buttons, &QDialogButtonBox::clicked, &dialog,
                     [&dialog, &request, buttons, fileName](QAbstractButton *button) {
        const QString path = fileName->text();
        if (buttons->buttonRole(button) != QDialogButtonBox::AcceptRole || !fileName->isEnabled() || path.isEmpty())
            return;
        const file_saving::Target target = file_saving::targetOf(path);
        if (file_saving::isSaveable(target))
            return;
        buttons->blockSignals(true);
        QTimer::singleShot(0, &dialog, [&dialog, &request, buttons, path, target] {
            buttons->blockSignals(false);
            request.tell(QStringLiteral("Do „%1“ sa nedá tlačiť: %2.")
                             .arg(shown(path), file_saving::reasonOf({.refused = target, .failure = {}, .error = 0})),
                         &dialog);
        });
    });
}

void printToFile(QPrinter &printer, PrintRequest &request)
{
    // Qt's printer empties its output file before the first page is made;
    // the page is made in memory instead and saved whole.
    const QString path = printer.outputFileName();
    const QByteArray pdf = picture_output::pdfBytes(printer.pageLayout(), printer.resolution(), printer.docName(),
                                                    request.plot, request.caption, request.font);
    file_saving::Outcome outcome;
    if (pdf.isEmpty())
        outcome.failure = QStringLiteral("stranu sa nepodarilo pripraviť");
    else
        outcome = file_saving::saveWhole(pdf, path);
    if (!outcome.saved())
        request.tell(QStringLiteral("Obrázok sa nepodarilo vytlačiť do súboru „%1“: %2")
                         .arg(shown(path), file_saving::reasonOf(outcome)),
                     request.window);
}

void printOnPrinter(QPrinter &printer, PrintRequest &request)
{
    const bool drawn = picture_output::drawPage(printer, request.plot, request.caption, request.font);
    if (!drawn || printer.printerState() == QPrinter::Error)
        request.tell(QStringLiteral("Obrázok sa nepodarilo vytlačiť na tlačiarni „%1“.").arg(printer.printerName()),
                     request.window);
}

} // namespace

class QtPrintModule : public QObject, public PrintModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PrintModule_iid)
    Q_INTERFACES(PrintModule)

public:
    QByteArray svg(QSizeF size, int dotsPerInch, const QString &title,
                   const std::function<bool(QPaintDevice &)> &paint) override
    {
        QByteArray bytes;
#ifdef VLNOPLET_SVG_EXPORT
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size.toSize());
        svg.setViewBox(QRectF(QPointF(0, 0), size));
        svg.setResolution(dotsPerInch);
        svg.setTitle(title);
        svg.setDescription(title);
        if (!paint(svg))
            return {};
#else
        Q_UNUSED(size)
        Q_UNUSED(dotsPerInch)
        Q_UNUSED(title)
        Q_UNUSED(paint)
#endif
        return bytes;
    }

    void print(PrintRequest &request) override
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(QStringLiteral("Vlnoplet kmitov"));
        printer.setCreator(picture_output::softwareName());
        if (!request.lastFile.isEmpty())
            printer.setOutputFileName(request.lastFile);
        QPrintDialog dialog(&printer, request.window);
        dialog.setObjectName(QStringLiteral("printDialog"));
        dialog.setWindowTitle(PrintTitle);
        guardOutputFile(dialog, request);
        request.run(dialog);
        if (dialog.result() != QDialog::Accepted)
            return;
        if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
            request.lastFile = QFileInfo(printer.outputFileName()).absoluteFilePath();
            printToFile(printer, request);
        } else {
            printOnPrinter(printer, request);
        }
    }
};

#include "qt_print_module.moc"
