// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "oscillation.h"
#include "plot_record.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// Walking along the plot's curves by keyboard: a cursor in whole degrees
// 0 ... 600 (x degrees is the surface's column 10 + x) and one selected
// curve of those the record holds. Every value comes from the curves'
// own formulas and the commands' inputs, never from pixels; each step says
// what a screen reader speaks and the readout shows.
class PlotExplorer {
public:
    static constexpr int FirstDegree = plotting::FirstDegree;
    static constexpr int LastDegree = plotting::LastDegree;
    static constexpr int PageDegrees = 30;

    enum class Move { Left, Right, PageUp, PageDown, Home, End, NextFeature, PreviousFeature };
    using Feature = plotting::Feature;
    // Where the beats of a sum are jumped to: a node, where their envelope
    // 2 |cos(((f1 - f2) x - phase) / 2)| is 0, or a crest, where it is 2.
    enum class BeatsMark { Node, Crest };

    // What a key makes known: the words the readout shows, always whole
    // ("45°: 0,71, maximum"), and those a screen reader speaks, in the form
    // chosen: the value first, then the degree ("0,71, maximum; 45°"), or
    // the short form without the degree ("maximum 0,71").
    struct Reading {
        std::string shown;
        std::string spoken;
    };

    explicit PlotExplorer(const PlotRecord &record);

    int cursor() const { return cursor_; }
    // Moves the cursor without a word, as the audio graph carries it.
    void setCursor(int degree);
    // The curves drawn since the last clearing, oldest first.
    std::vector<plotting::Command> curves() const;
    // The selected curve, if the plot holds any, and its entry in the record.
    std::optional<plotting::Command> selected() const;
    std::optional<std::size_t> selectedEntry() const;

    // The short form of the readings, or the one with the degree.
    void setShortReadings(bool on) { short_ = on; }
    bool shortReadings() const { return short_; }

    // The plot takes the focus: how many curves, the selected one (the
    // newest) with its facts, and the value at the cursor; the readout
    // begins with the plot's name, which the screen reader says itself.
    Reading enter();
    // The focus comes back from a menu or another window: the selection
    // stays, and only the value at the cursor is said.
    Reading comeBack();
    Reading move(Move move);
    // Up selects the older curve, Down the newer; no wrap.
    Reading selectOlder();
    Reading selectNewer();
    // The last reading again, whole (with its degree); the degree alone.
    Reading repeat() const;
    Reading degree() const;
    // The next or previous node or crest of the selected sum's beats.
    Reading jumpTo(BeatsMark mark, bool forward);
    // The selected curve's largest or smallest value, where it first occurs.
    Reading jumpToExtreme(bool largest);
    // Every curve at the cursor, newest first.
    Reading allCurves() const;
    // The selected curve in short: its facts, its largest and smallest
    // values and where they first occur, and its zeros on the plot.
    Reading summary() const;
    // After a new command the newest curve is selected.
    void recordChanged();
    // What stands at `degree` for the selected curve ("45°: 0,71"), as the
    // readout shows it under the mouse.
    std::string at(int degree) const;
    // Whether the last move found the cursor at an end and left it there.
    bool stayedAtEnd() const { return stayed_; }

    // The curve's height above its axis at `degree`, in amplitudes (F1 and
    // F2 in -1 ... 1, the sum in -2 ... 2).
    static double value(const plotting::Command &curve, int degree);
    // Two decimals and a decimal comma, never "-0,00".
    static std::string valueText(double value);
    // Up to two decimals, trailing zeros left out: "40", "51,43", "3,6".
    static std::string decimalText(double value);
    static Feature featureAt(const plotting::Command &curve, int degree);
    // The nearest maximum, minimum or zero past `degree` that way.
    static std::optional<int> nextFeature(const plotting::Command &curve, int degree, bool forward);
    // Zero everywhere (a sum of equal frequencies in opposite phases).
    static bool isZeroEverywhere(const plotting::Command &curve);
    // The curve as the record writes it, with its period, or its beats'
    // period, or (for equal frequencies) its amplitude.
    static std::string facts(const plotting::Command &curve);
    // "1 krivka", "3 krivky", "5 kriviek".
    static std::string curveCount(std::size_t count);
    // The whole degrees 0 ... 600 nearest to the nodes or crests of a sum's
    // beats, in order; none for F1, F2 or a sum of equal frequencies.
    static std::vector<int> beatsMarks(const plotting::Command &curve, BeatsMark mark);
    // The beats' envelope at `degree`, 0 ... 2.
    static double envelope(const plotting::Command &curve, int degree);
    // Where the largest or smallest value first occurs.
    static int extremeDegree(const plotting::Command &curve, bool largest);

private:
    std::string point(int degree) const;
    // The reading at the cursor, `mark` before it ("uzol rázov"), in the
    // form chosen and whole; reading() also keeps it for repeat().
    struct Composed {
        Reading reading;
        std::string whole;
    };
    Composed compose(const std::string &mark = {}, const std::string &markValue = {}) const;
    Reading reading(const std::string &mark = {}, const std::string &markValue = {});
    Reading said(const std::string &text);
    std::string selection() const;

    const PlotRecord &record_;
    int cursor_ = FirstDegree;
    bool stayed_ = false;
    bool short_ = false;
    // The last reading at the cursor, whole.
    std::string last_;
    // Index into curves(); kept within them.
    std::size_t selected_ = 0;
};
