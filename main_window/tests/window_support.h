// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pixel_facts.h"
#include "spin_edit.h"

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QStyleOptionSpinBox>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

// Helpers the window tests share: finding a control, where a field's arrows
// are, turning the wheel, and what the screen really shows.
namespace window_support {

using namespace pixel_facts;

template <typename T = QWidget>
T *child(const QWidget &parent, const char *name)
{
    return parent.findChild<T *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

inline QPoint arrowCentre(const SpinEdit *field, QStyle::SubControl arrow)
{
    QStyleOptionSpinBox option;
    option.initFrom(field);
    option.subControls = QStyle::SC_All;
    option.buttonSymbols = QAbstractSpinBox::UpDownArrows;
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    return field->style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, field).center();
}

inline void sendWheel(QWidget *target, int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPointF centre(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent event(centre, target->mapToGlobal(centre), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

// The widget's area as it stands in its window's backing store, without
// asking the widget to paint: what a person sees until it repaints.
inline QImage onScreen(const QWidget *widget)
{
    const QWidget *window = widget->window();
    const QPoint at = widget->mapTo(window, QPoint(0, 0));
    const QPixmap grabbed =
        window->windowHandle()->screen()->grabWindow(window->winId(), at.x(), at.y(), widget->width(), widget->height());
    return grabbed.toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace window_support
