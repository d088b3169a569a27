// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTimer>
#include <QWidget>

// What screen readers are told beyond what Qt's own interfaces say: a
// field's value and range as the field reads them, the plot as a picture
// with its description and menu entries, and spoken announcements.
namespace accessibility {

// Installs the interfaces for the window, the number fields, the plot and
// the announcer; once per process, before any of them is asked for.
void install();

// Says `text` at the plot while it has the focus, for the column `x` of
// the plot: the screen reader's focus moves to one of two points of the
// plot that take turns, each named by what it says and each with its own
// extents, so every key is spoken, and spoken alone.
void speakAtPlot(QWidget *plot, const QString &text, int x);

// Speaks a short text without moving the focus: an object of role
// notification that becomes showing with the text as its name. It is no
// visible control: one transparent pixel that takes neither focus nor mouse.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent);

    // A newer announcement replaces the one before: the screen reader cuts
    // it off, and one held back is dropped.
    void announce(const QString &text);
    // While a sound plays nothing is said: the newest announcement waits
    // for the end and is said then.
    void hold(bool held);
    bool held() const { return held_; }

    // How long an announcement stays to be read.
    static constexpr int SilenceAfterMs = 3000;

signals:
    // Said now (not held back).
    void announced(const QString &text);

private:
    QTimer silence_;
    bool held_ = false;
    QString waiting_;
};

} // namespace accessibility
