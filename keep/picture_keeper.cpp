// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_keeper.h"

#include "lesson.h"

#include "design_font.h"
#include "file_saving.h"
#include "loaded_module.h"
#include "picture_output.h"
#include "plot_record.h"
#include "plot_surface.h"
#include "print_module.h"
#include "vector_drawing.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPainter>
#include <QPdfWriter>
#include <QStandardPaths>

#include <QtGlobal>

#include <cstdio>

#ifndef Q_OS_WIN
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#endif

namespace {

const QString SaveTitle = QStringLiteral("Uložiť obrázok");
const QString OpenLessonTitle = QStringLiteral("Otvoriť lekciu");
const QString PrintTitle = QStringLiteral("Tlačiť");

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Icons and types of the files a dialog lists, from their names alone. Qt's
// own provider reads a file whose name does not tell its type, and a file
// in /proc or /sys, or a device, can keep a read waiting for ever.
class NameOnlyIconProvider : public QFileIconProvider {
public:
    QIcon icon(IconType type) const override { return QFileIconProvider::icon(type); }
    QIcon icon(const QFileInfo &info) const override
    {
        if (info.isDir())
            return QFileIconProvider::icon(Folder);
        if (info.isFile()) {
            const QMimeType type = mimeTypes_.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
            const QIcon themed = QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
            if (!themed.isNull())
                return themed;
        }
        return QFileIconProvider::icon(File);
    }
    QString type(const QFileInfo &info) const override
    {
        if (!info.isFile())
            return QFileIconProvider::type(info);
        const QMimeType type = mimeTypes_.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
        return type.comment().isEmpty() ? type.name() : type.comment();
    }

private:
    QMimeDatabase mimeTypes_;
};

// A file dialog for a name to write to, opened at `proposed`: Qt's own
// (Slovak and in the window's face on every desktop), whose list is made
// when the desktop's is turned down, so its icons are given after that,
// and only then is it taken to the folder (it is made in the home, whose
// files a read cannot hold up).
void askForAName(QFileDialog &dialog, NameOnlyIconProvider &icons, const QString &proposed)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(&icons);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDirectory(QFileInfo(proposed).path());
    dialog.selectFile(QFileInfo(proposed).fileName());
}

// A folder a file dialog may open in: on a file system of files (not
// /proc, /sys and their kin), holding nothing but files and folders, or
// links to them (no device, pipe or socket). Only the folder's entries are
// looked at, never a file's contents.
#ifdef Q_OS_WIN
// Windows keeps its devices out of the folders: any folder is ordinary.
bool isOrdinaryFolder(const QString &folder)
{
    return QFileInfo(folder).isDir();
}
#else
bool isOrdinaryFolder(const QString &folder)
{
    const QByteArray name = QFile::encodeName(folder);
    struct statfs system {};
    if (::statfs(name.constData(), &system) != 0)
        return false;
    // proc, sysfs, debugfs, securityfs, tracefs, cgroup, cgroup2, configfs,
    // pstore, efivarfs, bpf, devpts.
    constexpr unsigned long KernelSystems[] = {0x9fa0,     0x62656572, 0x64626720, 0x73636673, 0x74726163,
                                               0x27e0eb,   0x63677270, 0x62656570, 0x6165676c, 0xde5e81e4,
                                               0xcafe4a11, 0x1cd1};
    for (const unsigned long kind : KernelSystems) {
        if ((unsigned long)system.f_type == kind)
            return false;
    }
    DIR *entries = ::opendir(name.constData());
    if (!entries)
        return false;
    bool ordinary = true;
    // A folder of very many entries is taken as it is rather than read whole.
    constexpr int MostLookedAt = 20000;
    int looked = 0;
    while (const dirent *entry = ::readdir(entries)) {
        if (++looked > MostLookedAt)
            break;
        unsigned char kind = entry->d_type;
        // A link counts as what it leads to; one that leads nowhere is no
        // harm.
        if (kind == DT_UNKNOWN || kind == DT_LNK) {
            struct stat status {};
            if (::fstatat(::dirfd(entries), entry->d_name, &status, 0) != 0)
                continue;
            kind = S_ISREG(status.st_mode) ? DT_REG : S_ISDIR(status.st_mode) ? DT_DIR : DT_CHR;
        }
        if (kind != DT_REG && kind != DT_DIR) {
            ordinary = false;
            break;
        }
    }
    ::closedir(entries);
    return ordinary;
}
#endif

// Printing and SVG, loaded the first time either is used. Missing, the
// system's own words and paths are for the terminal; the user is told in
// Slovak (MissingPrintModule).
PrintModule *printModule()
{
    QString why;
    PrintModule *module = loaded_module::instanceOf<PrintModule>(QStringLiteral(VLNOPLET_PRINT_MODULE_FILE),
                                                                 QStringLiteral(VLNOPLET_PRINT_MODULE_FOLDER), &why);
    if (!module)
        std::fprintf(stderr, "vlnoplet: %s\n", qPrintable(why));
    return module;
}

const QString MissingPrintModule =
    QStringLiteral("program je nainštalovaný bez svojho modulu tlače alebo sa ten nedá načítať; nainštalujte program znova");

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
    QWidget *front = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : open_.data();
    front->raise();
    front->activateWindow();
    return true;
}

void PictureKeeper::run(QDialog &dialog)
{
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

namespace {

// What each kind of file is called, how its files end, and the words for
// what it holds.
struct FormatTexts {
    QString title;
    QString filter;
    QString suffix;
    QString name;
    // "Obrázok" / "Lekcia" / "Tabuľka"; "uložený" / "uložená"; "Obrázok" /
    // "Lekciu" / "Tabuľku" (what could not be saved).
    QString what = QStringLiteral("Obrázok");
    QString saved = QStringLiteral("uložený");
    QString whatNotSaved = QStringLiteral("Obrázok");
    // The name first proposed, without its suffix.
    QString base = QStringLiteral("vlnoplet");
};

FormatTexts textsOf(PictureKeeper::Format format)
{
    switch (format) {
    case PictureKeeper::Format::Svg:
        return {QStringLiteral("Uložiť ako SVG"), QStringLiteral("Obrázky SVG (*.svg)"), QStringLiteral("svg"),
                QStringLiteral("SVG")};
    case PictureKeeper::Format::Pdf:
        return {QStringLiteral("Uložiť ako PDF"), QStringLiteral("Dokumenty PDF (*.pdf)"), QStringLiteral("pdf"),
                QStringLiteral("PDF")};
    case PictureKeeper::Format::Lesson:
        // The dialog says what the lesson holds.
        return {QStringLiteral("Uložiť lekciu (príkazy od posledného zmazania)"),
                QStringLiteral("Lekcie (*.%1)").arg(QString::fromLatin1(lesson::Extension.data(), qsizetype(lesson::Extension.size()))),
                QString::fromLatin1(lesson::Extension.data(), qsizetype(lesson::Extension.size())),
                QStringLiteral("lekcie"), QStringLiteral("Lekcia"), QStringLiteral("uložená"), QStringLiteral("Lekciu"),
                QStringLiteral("lekcia")};
    case PictureKeeper::Format::Csv:
        return {QStringLiteral("Uložiť tabuľku ako CSV"), QStringLiteral("Tabuľky CSV (*.csv)"), QStringLiteral("csv"),
                QStringLiteral("CSV"), QStringLiteral("Tabuľka"), QStringLiteral("uložená"), QStringLiteral("Tabuľku"),
                QStringLiteral("tabulka-hodnot")};
    case PictureKeeper::Format::Png:
        break;
    }
    return {SaveTitle, QStringLiteral("Obrázky PNG (*.png)"), QStringLiteral("png"), QStringLiteral("PNG")};
}

} // namespace

void PictureKeeper::drawPlot(QPainter &painter, const QRectF &box) const
{
    if (vector_drawing::whole(record_)) {
        vector_drawing::Style style;
        style.repeatsApart = true;
        vector_drawing::draw(painter, box, record_, style);
        return;
    }
    // A drawing longer than the record keeps: the exact picture itself,
    // its pixels sharp.
    painter.save();
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(box, surface_.image());
    painter.restore();
}

QByteArray PictureKeeper::bytesOf(Format format) const
{
    const QRectF box(QPointF(0, 0), vector_drawing::plotSize());
    // The plot filling a device; false when it would not take it.
    const auto paintOn = [this, &box](QPaintDevice &device) {
        QPainter painter;
        if (!painter.begin(&device))
            return false;
        drawPlot(painter, box);
        return painter.end();
    };
    QByteArray bytes;
    switch (format) {
    case Format::Png:
        // With the lesson that draws it again, when the record holds all of
        // it.
        return picture_output::pngBytes(surface_.image(), description(),
                                        record_.leftOut() == 0 ? lessonBytes() : QByteArray());
    case Format::Lesson:
        return lessonBytes();
    case Format::Csv:
        // A table's bytes come from the table (saveTable).
        break;
    case Format::Svg: {
        PrintModule *module = printModule();
        if (!module)
            return {};
        return module->svg(box.size(), plotting::DesignDotsPerInch, description(), paintOn);
    }
    case Format::Pdf: {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        // A page the plot's size at the design density, the plot filling it.
        pdf.setPageLayout(QPageLayout(QPageSize(box.size() * plotting::PointsPerInch / plotting::DesignDotsPerInch,
                                                QPageSize::Point, QString(), QPageSize::ExactMatch),
                                      QPageLayout::Portrait, QMarginsF()));
        pdf.setResolution(plotting::DesignDotsPerInch);
        pdf.setTitle(description());
        pdf.setCreator(picture_output::softwareName());
        if (!paintOn(pdf))
            return {};
        break;
    }
    }
    return bytes;
}

QByteArray PictureKeeper::lessonBytes() const
{
    std::vector<plotting::Command> steps;
    for (const PlotRecord::Entry &entry : record_.entries())
        steps.push_back(entry.command);
    if (steps.empty())
        return {};
    std::vector<std::string> comments;
    if (record_.leftOut() > 0)
        comments.push_back(PlotRecord::leftOutText(record_.leftOut()) + ": lekcia nakreslí len novšie príkazy");
    return QByteArray::fromStdString(lesson::write(steps, comments));
}

void PictureKeeper::saveTable(const QByteArray &csv, QWidget *over)
{
    if (raiseOpenDialog())
        return;
    saveFile(Format::Csv, [&csv] { return csv; }, over);
}

std::optional<QString> PictureKeeper::askLessonToOpen()
{
    if (raiseOpenDialog())
        return std::nullopt;
    QFileDialog dialog(window_, OpenLessonTitle, lastOpened_.isEmpty() ? startFolder() : lastOpened_,
                       QStringLiteral("Lekcie a obrázky s lekciou (*.vlnoplet *.png);;Všetky súbory (*)"));
    dialog.setObjectName(QStringLiteral("openLessonDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    NameOnlyIconProvider icons;
    dialog.setIconProvider(&icons);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    run(dialog);
    if (dialog.result() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString chosen = dialog.selectedFiles().constFirst();
    lastOpened_ = QFileInfo(chosen).absolutePath();
    return chosen;
}

void PictureKeeper::tell(const QString &title, const QString &text)
{
    showMessage(title, text);
}

void PictureKeeper::save(Format format)
{
    if (raiseOpenDialog())
        return;
    if (format == Format::Lesson && record_.entries().empty()) {
        emit announced(QStringLiteral("Graf je prázdny: lekcia nemá čo uložiť."));
        return;
    }
    // Said before a name is asked for, which could not be used.
    if (format == Format::Svg && !printModule()) {
        showMessage(textsOf(format).title, QStringLiteral("Obrázok SVG sa nedá pripraviť: %1.").arg(MissingPrintModule));
        return;
    }
    saveFile(format, [this, format] { return bytesOf(format); }, window_);
}

void PictureKeeper::saveFile(Format format, const std::function<QByteArray()> &bytesToSave, QWidget *parent)
{
    const FormatTexts texts = textsOf(format);
    const auto withSuffix = [&texts](const QString &path) {
        const QFileInfo info(path);
        return info.dir().filePath(info.completeBaseName() + QLatin1Char('.') + texts.suffix);
    };
    QString proposed =
        withSuffix(lastSaved_.isEmpty() ? QDir(startFolder()).filePath(texts.base + QStringLiteral(".png")) : lastSaved_);
    for (;;) {
        QFileDialog dialog(parent, texts.title, QDir::homePath(), texts.filter);
        dialog.setObjectName(QStringLiteral("saveDialog"));
        NameOnlyIconProvider icons;
        askForAName(dialog, icons, proposed);
        dialog.setDefaultSuffix(texts.suffix);
        run(dialog);
        if (dialog.result() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return;

        const QString chosen = dialog.selectedFiles().constFirst();
        proposed = chosen;
        const std::optional<QString> path = picture_output::fileNameWith(chosen, texts.suffix);
        if (!path) {
            showMessage(texts.title,
                        QStringLiteral("%4 sa tu ukladá len vo formáte %1. Zvoľte názov s príponou .%2 "
                                       "namiesto „%3“; nič sa neuložilo.")
                            .arg(texts.name, texts.suffix, shown(chosen), texts.what),
                        parent);
            continue;
        }
        const QByteArray bytes = bytesToSave();
        file_saving::Outcome outcome;
        if (bytes.isEmpty())
            outcome.failure = QStringLiteral("%1 sa nepodarilo pripraviť").arg(texts.whatNotSaved.toLower());
        else
            outcome = file_saving::saveWhole(bytes, *path);
        if (outcome.saved()) {
            lastSaved_ = QFileInfo(*path).absoluteFilePath();
            emit announced(QStringLiteral("%1 %2 do %3.").arg(texts.what, texts.saved, QFileInfo(*path).fileName()));
            return;
        }
        // Said first; then the dialog again, with the same name, to choose
        // another place or try once more: in the same folder when it is an
        // ordinary one, else where the last picture went, or the start.
        showMessage(texts.title,
                    QStringLiteral("%3 sa nepodarilo uložiť do „%1“: %2")
                        .arg(shown(*path), file_saving::reasonOf(outcome), texts.whatNotSaved),
                    parent);
        const QFileInfo failed(*path);
        QString folder = failed.absolutePath();
        if (!isOrdinaryFolder(folder))
            folder = lastSaved_.isEmpty() ? startFolder() : QFileInfo(lastSaved_).absolutePath();
        proposed = QDir(folder).filePath(failed.fileName());
    }
}

void PictureKeeper::print()
{
    if (raiseOpenDialog())
        return;
    PrintModule *module = printModule();
    if (!module) {
        showMessage(PrintTitle, QStringLiteral("Tlač sa nedá pripraviť: %1.").arg(MissingPrintModule));
        return;
    }
    PrintRequest request;
    request.window = window_;
    request.lastFile = lastPrinted_;
    request.plot = pagePlot();
    request.caption = description();
    request.font = window_->font();
    request.run = [this](QDialog &dialog) { run(dialog); };
    request.tell = [this](const QString &text, QWidget *over) { showMessage(PrintTitle, text, over); };
    request.askFile = [this](QWidget *over, const QString &current) -> std::optional<QString> {
        QFileDialog files(over, QStringLiteral("Tlačiť do súboru"), QDir::homePath());
        files.setObjectName(QStringLiteral("printFileDialog"));
        NameOnlyIconProvider icons;
        askForAName(files, icons, current);
        // The print dialog asks before replacing, as it does for a name typed.
        files.setOption(QFileDialog::DontConfirmOverwrite);
        run(files);
        if (files.result() != QDialog::Accepted || files.selectedFiles().isEmpty())
            return std::nullopt;
        return files.selectedFiles().constFirst();
    };
    module->print(request);
    lastPrinted_ = request.lastFile;
}

picture_output::PagePlot PictureKeeper::pagePlot() const
{
    return {[this](QPainter &painter, const QRectF &box) { drawPlot(painter, box); },
            [this](QPainter &painter, const QRectF &room, const QFont &font) {
                return vector_drawing::drawLegend(painter, room, record_, font,
                                                  std::max<qreal>(1, font.pointSizeF() / 4 * painter.device()->logicalDpiX() / 72));
            }};
}
