// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot_record.h"

#include <QWidget>

#include <string_view>

namespace accessibility {
class Announcer;
}

class QDialog;
class QLabel;
class QPushButton;
class PlotView;
class SpinEdit;

namespace plotting {
class PlotSurface;
}

// The program's one window: the plot, the frequency and phase fields, and
// the buttons that draw on the plot or close the window.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);

    // What the plot shows, in words.
    const PlotRecord &record() const { return record_; }

    // Keeping the picture, as the plot's menu and its shortcuts do it.
    void copyPicture();
    void savePicture();
    void printPicture();

signals:
    // A dialog of the window is about to be shown and waits for an answer;
    // emitted before it runs, so whoever listens can answer it instead of a
    // person.
    void dialogOpened(QDialog *dialog);

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void orderTabStops();
    void connectBuddies();
    void bindMembers();
    template <typename T>
    T *controlNamed(std::string_view name) const;
    void connectHandlers();
    void createPlotActions();
    void watchButtonKeys();
    void showPlotMenu();
    void showDialog(QDialog &dialog);
    void showSaveError(const QString &text);
    // The record's sentence: what the plot shows.
    QString description() const;
    void drawn();

    void FormCreate();
    void sinusClick();
    void zmazatClick();
    void suradniceClick();
    void KoniecClick();
    void F1Click();
    void VysledokClick();

    PlotView *Image1 = nullptr;
    QPushButton *sinus = nullptr;
    QPushButton *zmazat = nullptr;
    QPushButton *suradnice = nullptr;
    SpinEdit *faza = nullptr;
    QLabel *Label1 = nullptr;
    QPushButton *Koniec = nullptr;
    QPushButton *F1 = nullptr;
    QPushButton *Vysledok = nullptr;
    QLabel *Label2 = nullptr;
    SpinEdit *ff1 = nullptr;
    SpinEdit *ff2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;

    // The plot's canvas, bound once the controls exist.
    plotting::PlotSurface *PlotCanvas = nullptr;
    PlotRecord record_;
    accessibility::Announcer *announcer_ = nullptr;
    bool iconRequested_ = false;
};
