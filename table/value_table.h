// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "command.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <vector>

class PlotRecord;
class QComboBox;
class QLabel;
class QTableWidget;

// The values of the record's curves in a table: a row every few degrees
// from 0° to 600°, a column per curve (newest first, headed by the record's
// words for it), two decimals with a decimal comma, from the same formulas
// as the explorer. Maxima, minima and zeros are marked in the view and in
// each cell's accessible text; what is copied or saved holds the numbers
// alone.
class ValueTableDialog : public QDialog {
    Q_OBJECT

public:
    // `saveCsv` saves a table's CSV over the dialog, as the picture is saved.
    ValueTableDialog(QWidget *parent, const PlotRecord &record,
                     std::function<void(const QByteArray &, QWidget *)> saveCsv);

    static constexpr int Steps[] = {1, 5, 10, 15, 30};
    static constexpr int DefaultStep = 15;

    // Made again from the record as it stands.
    void refresh();
    void setStep(int degrees);
    int step() const;

    // The table as plain text (tabs between cells, a line a row), as HTML,
    // and as CSV (semicolons and decimal commas, which Slovak spreadsheets
    // read): the header row first, then one row a degree, numbers alone.
    QString plainText() const;
    QString html() const;
    QByteArray csv() const;

    // The curves the columns show, newest first.
    const std::vector<plotting::Command> &curves() const { return curves_; }

private:
    void copy();
    std::vector<std::vector<QString>> cells() const;

    const PlotRecord &record_;
    std::function<void(const QByteArray &, QWidget *)> saveCsv_;
    std::vector<plotting::Command> curves_;
    QComboBox *stepChoice_ = nullptr;
    QTableWidget *table_ = nullptr;
    QLabel *empty_ = nullptr;
};
