// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "button_keys.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPushButton>

// Turns key events on watched buttons into clicks and menu requests. watch() installs this object
// as the button's event filter, so Qt calls eventFilter() before the button sees an event, and
// returning true keeps that event from the button.
ButtonKeys::ButtonKeys(QObject *parent)
    : QObject(parent)
{
}

void ButtonKeys::watch(QPushButton *button)
{
    button->installEventFilter(this);
}

bool ButtonKeys::eventFilter(QObject *watched, QEvent *event)
{
    auto *button = qobject_cast<QPushButton *>(watched);
    if (!button)
        return false;
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Keypad Enter arrives with KeypadModifier set, so that bit is dropped before comparing.
        // Ctrl+Return still differs from NoModifier and goes on to the button.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && modifiers == Qt::NoModifier) {
            button->click();
            return true;
        }
        if (key->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier) {
            emit menuRequested(button);
            return true;
        }
    }
    if (event->type() == QEvent::ContextMenu &&
        static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Keyboard) {
        emit menuRequested(button);
        return true;
    }
    return false;
}
