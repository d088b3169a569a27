// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot_explorer.h"
#include "plot_surface.h"
#include "screen_picture.h"

#include <QWidget>

#include <optional>

class QMenu;

// The image control that shows the plot. It owns the surface, made on the
// first request for its canvas at the control's size, and only copies the
// surface to the screen when asked to paint. On screens of higher density
// every surface pixel is shown as a sharp block, or at a fractional scale
// with every stroke of one width. Its context menu offers the
// actions added to it.
//
// With the keyboard focus it is the explorer's view: the keys walk the
// cursor along the selected curve, a thin line over the picture shows the
// cursor and a small readout beside it says what the screen reader hears.
// Both are painted over the surface, never into it. Under the mouse the
// readout tells the degree pointed at.
class PlotView : public QWidget {
    Q_OBJECT

public:
    explicit PlotView(QWidget *parent = nullptr);

    plotting::PlotSurface &canvas();
    // Null until the canvas has been asked for.
    const plotting::PlotSurface *surface() const;

    void setExplorer(PlotExplorer *explorer);
    // The menu of the actions added to the plot, at `globalPos`; from the
    // keyboard with its first entry selected.
    enum class Opening { Mouse, Keyboard };
    void showMenu(QPoint globalPos, Opening opening = Opening::Mouse);
    // The property naming the submenu an added action is shown in.
    static constexpr const char *SubmenuProperty = "vlnopletSubmenu";

    // What the readout shows while the plot has the focus.
    QString readout() const { return readout_; }
    // Shows `text` in the readout without saying it (as the cursor goes
    // with a sound).
    void showReading(const QString &text);
    // Shows and says what an entry of the plot's menu found.
    void say(const PlotExplorer::Reading &reading);
    // Shows and says where a jump took the cursor, which sounds as a step.
    void step(const PlotExplorer::Reading &reading);
    // Something was said about the plot elsewhere: the words said on the
    // focus's return from the menu would cut it off.
    void heard();

signals:
    // Something to say about the plot: what a key did.
    void spoken(const QString &text);
    // Escape: stop a sound, or go back to the window's controls.
    void leaveRequested();
    // Space: stop any sound.
    void stopRequested();
    // A sound's key while no sound can play (its entry is off).
    void soundKeyRefused();
    // The cursor was moved by a key (or stayed at an end).
    void cursorStepped();
    void focusLeft();
    // The explorer's cursor or readout changed, or it came or went with
    // the focus.
    void explorerChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void paintCursor(QPainter &painter, int degree, const QString &text, bool marked);
    int degreeAt(int x) const;

    std::optional<plotting::PlotSurface> surface_;
    // One menu for the plot's lifetime: a screen reader keeps the entries it
    // learnt of a menu, so each opening must show the same menu.
    QMenu *menu_ = nullptr;
    QList<QAction *> menuFrom_;
    PlotExplorer *explorer_ = nullptr;
    QString readout_;
    std::optional<int> hovered_;
    // Counts what was said, so a delayed word knows if it came too late.
    int heard_ = 0;
    ScreenPictureCache shownPicture_;
};
