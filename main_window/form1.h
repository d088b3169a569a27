// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include <string_view>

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

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void createControls();
    void orderTabStops();
    void connectBuddies();
    void bindMembers();
    template <typename T>
    T *controlNamed(std::string_view name) const;
    void connectHandlers();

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
    bool iconRequested_ = false;
};
