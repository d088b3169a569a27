// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "value_table.h"

#include "plot_explorer.h"
#include "plot_record.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using plotting::Command;

namespace {

// Builds the dialog and turns the record's curves into a table that can be copied or saved.
// refresh() is the one place that fills the table: it collects the curves, computes each cell and
// stores the bare number beside the marked text. cells() later reads those bare numbers back, and
// the plain text, HTML and CSV are all made from it, so they agree with each other and with the
// view. A change of step runs refresh(), which keeps the rows in line with the step that cells()
// multiplies by. The constructor does not fill the table, so the caller refreshes it first.
const QString DegreeHeader = QStringLiteral("Stupeň");

// What a marked degree adds to its cell: the word for the accessible text and tooltip, the symbol
// for the shown text, the colour behind it. A null word means no mark. The symbol is UTF-8 and
// brings its own leading space.
struct Mark {
    const char *word;
    const char *symbol;
    QColor background;
};

// The marks, each with a symbol as well as a colour, so that it is seen
// without telling colours apart.
Mark markOf(PlotExplorer::Feature feature)
{
    switch (feature) {
    case PlotExplorer::Feature::Maximum:
        return {"maximum", " ▲", QColor(255, 226, 220)};
    case PlotExplorer::Feature::Minimum:
        return {"minimum", " ▼", QColor(220, 232, 255)};
    case PlotExplorer::Feature::Zero:
        return {"nula", " ○", QColor(232, 232, 232)};
    case PlotExplorer::Feature::None:
        break;
    }
    // The symbol is empty and not null, as it is appended to every value without a check; the null
    // word is what keeps the colours and the accessible text off.
    return {nullptr, "", QColor()};
}

// Quotes a field only if it holds a semicolon, a quote or a newline, and doubles the quotes
// inside: a"b becomes "a""b". A value such as 0,71 passes unchanged, because the comma does not
// separate fields here.
QString csvField(const QString &text)
{
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

// The record is kept by reference and must outlive the dialog. Widgets are children of the dialog,
// which deletes them.
ValueTableDialog::ValueTableDialog(QWidget *parent, const PlotRecord &record,
                                   std::function<void(const QByteArray &, QWidget *)> saveCsv)
    : QDialog(parent), record_(record), saveCsv_(std::move(saveCsv))
{
    setObjectName(QStringLiteral("valueTable"));
    setWindowTitle(QStringLiteral("Tabuľka hodnôt"));
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    auto *stepLabel = new QLabel(QStringLiteral("&Krok:"), this);
    stepChoice_ = new QComboBox(this);
    stepChoice_->setObjectName(QStringLiteral("step"));
    // The degrees go in as item data beside the label, so that step() and setStep() work with
    // numbers and need not parse "15°".
    for (const int degrees : Steps)
        stepChoice_->addItem(QStringLiteral("%1°").arg(degrees), degrees);
    // Chosen before the signal is connected below: refresh() uses empty_ and table_, which do not
    // exist yet at this point.
    stepChoice_->setCurrentIndex(stepChoice_->findData(DefaultStep));
    stepLabel->setBuddy(stepChoice_);
    top->addWidget(stepLabel);
    top->addWidget(stepChoice_);
    top->addStretch();
    auto *legend = new QLabel(QStringLiteral("▲ maximum, ▼ minimum, ○ nula"), this);
    top->addWidget(legend);
    layout->addLayout(top);

    empty_ = new QLabel(QStringLiteral("Graf je prázdny: nie je krivka, ktorej hodnoty by tabuľka ukázala."), this);
    layout->addWidget(empty_);
    table_ = new QTableWidget(this);
    table_->setObjectName(QStringLiteral("values"));
    table_->setAccessibleName(QStringLiteral("Hodnoty kriviek"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // Tab then leaves the table for the next control and does not walk through every cell; the
    // arrow keys still move inside it.
    table_->setTabKeyNavigation(false);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(table_, 1);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *copyButton = buttons->addButton(QStringLiteral("Kopírovať"), QDialogButtonBox::ActionRole);
    copyButton->setObjectName(QStringLiteral("copy"));
    QPushButton *saveButton = buttons->addButton(QStringLiteral("Uložiť ako CSV…"), QDialogButtonBox::ActionRole);
    saveButton->setObjectName(QStringLiteral("saveCsv"));
    QPushButton *close = buttons->addButton(QDialogButtonBox::Close);
    close->setText(QStringLiteral("Zavrieť"));
    layout->addWidget(buttons);
    connect(copyButton, &QPushButton::clicked, this, &ValueTableDialog::copy);
    // The CSV is made at the click, so it holds the table as it stands then. The dialog passes
    // itself as the widget to save over.
    connect(saveButton, &QPushButton::clicked, this, [this] { saveCsv_(csv(), this); });
    // The Close button has the reject role, so it arrives here as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(stepChoice_, &QComboBox::currentIndexChanged, this, &ValueTableDialog::refresh);
    resize(640, 480);
}

int ValueTableDialog::step() const
{
    return stepChoice_->currentData().toInt();
}

// A step that is not offered, say 7, is not found and leaves the choice alone. Choosing the step
// already set emits no signal, so the table is not remade.
void ValueTableDialog::setStep(int degrees)
{
    const int index = stepChoice_->findData(degrees);
    if (index >= 0)
        stepChoice_->setCurrentIndex(index);
}

void ValueTableDialog::refresh()
{
    curves_.clear();
    // The record holds the oldest entry first; walking it backwards puts the newest curve in the
    // first column.
    for (auto entry = record_.entries().rbegin(); entry != record_.entries().rend(); ++entry) {
        if (entry->command.isCurve())
            curves_.push_back(entry->command);
    }
    empty_->setVisible(curves_.empty());
    const int every = step();
    // The one added is the row for 0°: 600 / 15 + 1 = 41. Each offered step divides 600, so the
    // last row falls on 600° exactly; a new step should do so too.
    const int rows = PlotExplorer::LastDegree / every + 1;
    // Deletes the old items and header texts but keeps the size, which is set next. The size has
    // to come before the labels and items, since those are only taken for rows and columns that
    // exist.
    table_->clear();
    table_->setRowCount(rows);
    table_->setColumnCount(int(curves_.size()));
    QStringList headers;
    for (const Command &curve : curves_)
        headers << QString::fromStdString(PlotRecord::words(curve));
    table_->setHorizontalHeaderLabels(headers);
    QStringList degrees;
    for (int row = 0; row < rows; ++row)
        degrees << QStringLiteral("%1°").arg(row * every);
    table_->setVerticalHeaderLabels(degrees);
    for (int column = 0; column < int(curves_.size()); ++column) {
        const Command &curve = curves_[std::size_t(column)];
        for (int row = 0; row < rows; ++row) {
            const int degree = row * every;
            const QString value = QString::fromStdString(PlotExplorer::valueText(PlotExplorer::value(curve, degree)));
            const Mark mark = markOf(PlotExplorer::featureAt(curve, degree));
            auto *item = new QTableWidgetItem(value + QString::fromUtf8(mark.symbol));
            // The number without its symbol, kept for cells(), which must not copy or save the
            // mark.
            item->setData(Qt::UserRole, value);
            if (mark.word) {
                const QString said = value + QStringLiteral(", ") + QString::fromLatin1(mark.word);
                item->setData(Qt::AccessibleTextRole, said);
                item->setToolTip(said);
                item->setBackground(mark.background);
                // The mark backgrounds are light, so the text is made black to stay readable where
                // the theme's own text is light.
                item->setForeground(QColor(Qt::black));
            }
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the item.
            table_->setItem(row, column, item);
        }
    }
}

// The header row, then a row per degree. Relies on refresh() having put an item in every cell, as
// each is read without a null check. Before the first refresh there are no rows, and the result is
// the header with the degree column alone.
std::vector<std::vector<QString>> ValueTableDialog::cells() const
{
    std::vector<std::vector<QString>> rows;
    std::vector<QString> header{DegreeHeader};
    for (const Command &curve : curves_)
        header.push_back(QString::fromStdString(PlotRecord::words(curve)));
    rows.push_back(header);
    for (int row = 0; row < table_->rowCount(); ++row) {
        std::vector<QString> line{QString::number(row * step())};
        for (int column = 0; column < table_->columnCount(); ++column)
            line.push_back(table_->item(row, column)->data(Qt::UserRole).toString());
        rows.push_back(line);
    }
    return rows;
}

QString ValueTableDialog::plainText() const
{
    QString text;
    for (const std::vector<QString> &row : cells()) {
        QStringList line(row.begin(), row.end());
        text += line.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

QString ValueTableDialog::html() const
{
    const std::vector<std::vector<QString>> rows = cells();
    QString text = QStringLiteral("<table>");
    for (std::size_t r = 0; r < rows.size(); ++r) {
        text += QStringLiteral("<tr>");
        for (const QString &cell : rows[r]) {
            const QString tag = r == 0 ? QStringLiteral("th") : QStringLiteral("td");
            // Both texts go into one arg() call, which replaces them in a single pass, so a "%1"
            // inside a cell would stay as it is.
            text += QStringLiteral("<%1>%2</%1>").arg(tag, cell.toHtmlEscaped());
        }
        text += QStringLiteral("</tr>");
    }
    return text + QStringLiteral("</table>");
}

QByteArray ValueTableDialog::csv() const
{
    // With a byte order mark, by which spreadsheets know the text is UTF-8.
    QByteArray bytes("\xEF\xBB\xBF");
    for (const std::vector<QString> &row : cells()) {
        QStringList line;
        for (const QString &cell : row)
            line << csvField(cell);
        // Fields are quoted before they are joined, so a semicolon within one cannot split it.
        bytes += line.join(QLatin1Char(';')).toUtf8() + "\r\n";
    }
    return bytes;
}

// Copies the whole table whatever is selected, in two forms, so that the program pasting it can
// take a real table or tabbed text. The clipboard takes ownership of the data.
void ValueTableDialog::copy()
{
    auto *data = new QMimeData;
    data->setText(plainText());
    data->setHtml(html());
    QApplication::clipboard()->setMimeData(data);
}
