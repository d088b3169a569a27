// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "picture_output.h"

#include <QFont>
#include <QSizeF>
#include <QString>
#include <QtPlugin>

#include <functional>
#include <optional>

class QDialog;
class QPaintDevice;
class QWidget;

// What printing asks of the keeper that calls it, and gives back.
struct PrintRequest {
    QWidget *window = nullptr;
    // The file printed to last in this run, offered again; after a print
    // to a file, that file.
    QString lastFile;
    // The page: the plot and its legend, the caption in `font`.
    picture_output::PagePlot plot;
    QString caption;
    QFont font;
    // Shows a dialog and waits for its answer, one dialog at a time.
    std::function<void(QDialog &)> run;
    // Says why something failed, over `over`, and waits.
    std::function<void(const QString &text, QWidget *over)> tell;
    // A file's name to print to, asked over `over` from `current` on; none
    // when the person gave up.
    std::function<std::optional<QString>(QWidget *over, const QString &current)> askFile;
};

// Printing and the SVG drawing, which need Qt's print and SVG support: they
// live in a module of their own (keep/print/), loaded the first time either
// is used, so a start that never prints loads neither.
class PrintModule {
public:
    virtual ~PrintModule() = default;

    // The drawing `paint` makes on an SVG of `size` at `dotsPerInch`, with
    // `title` as its title and description; empty when it could not be
    // drawn or the build has no SVG.
    virtual QByteArray svg(QSizeF size, int dotsPerInch, const QString &title,
                           const std::function<bool(QPaintDevice &)> &paint) = 0;
    // Asks where to print over the request's window and prints there.
    virtual void print(PrintRequest &request) = 0;
};

#define PrintModule_iid "sk.vlnoplet.VlnopletKmitov.PrintModule/1"
Q_DECLARE_INTERFACE(PrintModule, PrintModule_iid)
