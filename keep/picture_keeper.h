// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QDialog>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

#include "picture_output.h"

class QPainter;
class QRectF;
class QWidget;
class PlotRecord;

namespace file_saving {
struct Outcome;
}

namespace plotting {
class PlotSurface;
}

// Keeps the plot's picture beyond the window: copies it, saves it as PNG
// (the exact picture) or as SVG and PDF (drawn as lines and text), prints
// it, with the dialogs and messages that go with each. One dialog at
// a time: asked again while one is open, it brings that one forward. Every
// failure is said; the earlier file at a name is never lost.
class PictureKeeper : public QObject {
    Q_OBJECT

public:
    PictureKeeper(QWidget *window, const plotting::PlotSurface &surface, const PlotRecord &record);

    // SVG where the build has Qt SVG (VLNOPLET_SVG_EXPORT); the lesson of
    // the record's commands since the last clearing; a table of values.
    enum class Format { Png, Svg, Pdf, Lesson, Csv };

    void copy();
    void save(Format format = Format::Png);
    void print();
    // A table's CSV, saved as the picture is, over the dialog `over`.
    void saveTable(const QByteArray &csv, QWidget *over);
    // The lesson file or saved picture chosen to open.
    std::optional<QString> askLessonToOpen();
    // A message that waits for the user, as the keeper's own do.
    void tell(const QString &title, const QString &text);


signals:
    // A dialog is about to be shown and waits for an answer; emitted before
    // it runs, so whoever listens can answer it instead of a person.
    void dialogOpened(QDialog *dialog);
    // What a screen reader should say of an outcome.
    void announced(const QString &text);

private:
    bool raiseOpenDialog() const;
    void run(QDialog &dialog);
    void showMessage(const QString &title, const QString &text, QWidget *parent = nullptr);
    QString description() const;
    QByteArray lessonBytes() const;
    // Asks for a name over `parent` and saves what `bytes` makes there,
    // again and again until it is saved or the person gives up.
    void saveFile(Format format, const std::function<QByteArray()> &bytes, QWidget *parent);
    QByteArray bytesOf(Format format) const;
    picture_output::PagePlot pagePlot() const;
    void drawPlot(QPainter &painter, const QRectF &box) const;

    QWidget *window_;
    const plotting::PlotSurface &surface_;
    const PlotRecord &record_;
    QPointer<QDialog> open_;
    // Where the last picture of this run was saved: the next save dialog
    // opens there, with its name. Never kept between runs.
    QString lastSaved_;
    // The file printed to last in this run, offered again.
    QString lastPrinted_;
    // The folder a lesson was last opened from, in this run.
    QString lastOpened_;
};
