// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot_explorer.h"
#include "plot_session.h"
#include "tone_generator.h"

#include <QTimer>
#include <QWidget>

#include <optional>
#include <vector>

namespace accessibility {
class Announcer;
}

class QAction;
class QKeyEvent;
class QLabel;
class QPushButton;
class ButtonKeys;
class PictureKeeper;
class PlotFocusReturn;
class PlotSound;
class PlotView;
class Presenter;
class QShortcut;
class SpinEdit;
class ValueTableDialog;

namespace plotting {
class PlotSurface;
}

// The program's one window: the plot, the frequency and phase fields, and
// the buttons that draw on the plot or close the window. Its controls are
// made from the table in form_controls.h; keeping the picture is the
// keeper's job, beside the window.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // What the plot shows, as each command left it.
    const PlotRecord &record() const { return session_.record(); }
    PictureKeeper &keeper() const { return *keeper_; }

    // The controls, one member each, bound from the control table.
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

    // Undo and redo whole commands.
    void undo();
    void redo();

    // The handlers the table connects.
    void FormCreate();
    void sinusClick();
    void zmazatClick();
    void suradniceClick();
    void KoniecClick();
    void F1Click();
    void VysledokClick();

    // The plot takes the keyboard focus, as F6 and the plot menu's first
    // entry do.
    void explorePlot();
    // The plot on a full screen, or back.
    void togglePresentation();
    void closePresentation();
    // A key the presentation got: the keyboard back to the window, and the
    // key done here as if pressed here.
    void takeKey(QKeyEvent *event);
    // A lesson file, or a picture holding one (asked for when no path is
    // given): opening draws nothing; each next step draws one more, the
    // rest all that are left.
    void openLesson(const QString &path = {});
    void nextLessonStep();
    void restOfLesson();
    // The record's curves as a table of values.
    void showValueTable();
    // The plot's sounds, from the explorer's cursor and selected curve.
    void playCurve();
    void playOwnSound();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void createControls();
    void orderTabStops();
    void connectBuddies();
    void createPlotActions();
    void showPlotMenu(QWidget *at);
    void leavePlot();
    void commitFields();
    void playSound(ToneGenerator::Sound::Kind kind);
    void soundStep();
    void soundAvailable(bool available);
    void sayToggled(const QString &name, const QAction *toggle);
    // "rázy: 1 za sekundu".
    static QString beatsRateText(double perSecond);
    void soundEnded(std::optional<int> degree);
    void done(PlotSession::Change change, const plotting::Command &command);
    QString commandWords(const plotting::Command &command) const;
    void drawn(const QString &said = {});
    void runLessonSteps(std::size_t count);
    void showLessonTitle();
    void showStepInputs();
    void runRestSlice();
    // Draws what is left of a rest being drawn at once, before anything
    // else is done.
    void finishRest();
    void endRest();

    // The plot's canvas, bound once the controls exist.
    plotting::PlotSurface *PlotCanvas = nullptr;
    // Commands, the record and undo.
    PlotSession session_;
    PlotExplorer explorer_{session_.record()};
    // The curve the explorer had selected before an undo or redo.
    std::optional<plotting::Command> selectedBefore_;
    // The keyboard's way back from the plot.
    PlotFocusReturn *focusReturn_ = nullptr;
    PictureKeeper *keeper_ = nullptr;
    PlotSound *sound_ = nullptr;
    QAction *soundOnMove_ = nullptr;
    QAction *slowBeats_ = nullptr;
    QAction *stereo_ = nullptr;
    QAction *shortReadings_ = nullptr;
    bool soundOnMoveChosen_ = false;
    QAction *undoAction_ = nullptr;
    Presenter *presenter_ = nullptr;
    QAction *presentAction_ = nullptr;
    QShortcut *presentationEscape_ = nullptr;
    QAction *redoAction_ = nullptr;
    QList<QAction *> soundActions_;
    ButtonKeys *buttonKeys_ = nullptr;
    accessibility::Announcer *announcer_ = nullptr;
    // The lesson opened, and the next of its steps to draw.
    std::vector<plotting::Command> lesson_;
    std::size_t lessonNext_ = 0;
    QString lessonName_;
    // The rest of a lesson is drawn in slices, the window answering in
    // between, and shown and said once at its end; `restCount_` steps in
    // all.
    QTimer restSlices_;
    std::size_t restCount_ = 0;
    bool drawingRest_ = false;
    // The inputs the steps drawn last put in the fields.
    struct StepInputs {
        std::optional<int> f1;
        std::optional<int> f2;
        std::optional<int> phase;
    };
    StepInputs stepInputs_;
    ValueTableDialog *valueTable_ = nullptr;
};
