// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QPushButton;
class QWidget;

// The keys a button takes beyond Space: Return and keypad Enter click it,
// as Space does; the Menu key and Shift+F10 ask for the plot's menu there,
// since a button has no menu of its own. A field keeps its own keys.
class ButtonKeys : public QObject {
    Q_OBJECT

public:
    explicit ButtonKeys(QObject *parent);

    void watch(QPushButton *button);

signals:
    void menuRequested(QWidget *at);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
