// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form1.h"
#include "loaded_module.h"
#include "pixel_facts.h"
#include "plot_sound.h"
#include "plot_view.h"
#include "spin_edit.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QScreen>
#include <QStyleOptionSpinBox>
#include <QWheelEvent>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <memory>

// Helpers the window tests share: finding a control, where a field's arrows
// are, turning the wheel, and what the screen really shows.
namespace window_support {

// A test program is not where the window's program is: it finds the
// modules where the build put them.
inline void findModulesInTheBuild()
{
    loaded_module::lookAlsoIn(QStringLiteral(VLNOPLET_BUILT_SOUND_OUTPUT));
    loaded_module::lookAlsoIn(QStringLiteral(VLNOPLET_BUILT_PRINT_MODULE));
}
Q_COREAPP_STARTUP_FUNCTION(findModulesInTheBuild)

// Whether a library whose path holds `name` is mapped in this process.
inline bool mapped(const char *name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

// One control of the window as the tests expect it (controls.json, which
// the screen-reader check reads too).
struct ExpectedControl {
    QString name;
    QString className;
    QRect geometry;
    QString text;
    int tabOrder; // -1: no tab stop
    QString accessibleName;
    QAccessible::Role role;
};

inline QList<ExpectedControl> expectedControls()
{
    QFile file(QStringLiteral(CONTROLS_JSON));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", CONTROLS_JSON);
    QList<ExpectedControl> controls;
    const QMetaEnum roles = QMetaEnum::fromType<QAccessible::Role>();
    for (const QJsonValue &value : QJsonDocument::fromJson(file.readAll()).array()) {
        const QJsonObject o = value.toObject();
        controls.append({o[QLatin1String("name")].toString(), o[QLatin1String("className")].toString(),
                         QRect(o[QLatin1String("x")].toInt(), o[QLatin1String("y")].toInt(),
                               o[QLatin1String("width")].toInt(), o[QLatin1String("height")].toInt()),
                         o[QLatin1String("text")].toString(), o[QLatin1String("tabOrder")].toInt(-1),
                         o[QLatin1String("accessibleName")].toString(),
                         QAccessible::Role(roles.keyToValue(o[QLatin1String("role")].toString().toLatin1()))});
    }
    return controls;
}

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

// The program's window as a person uses it: shown, its buttons clicked,
// its fields typed into.
struct Window {
    std::unique_ptr<TForm1> form = std::make_unique<TForm1>();

    [[nodiscard]] bool show() const
    {
        form->show();
        return QTest::qWaitForWindowActive(form.get());
    }

    PlotView *plot() const { return child<PlotView>(*form, "Image1"); }
    const QImage &picture() const { return plot()->surface()->image(); }
    QPushButton *button(const char *name) const { return child<QPushButton>(*form, name); }
    SpinEdit *field(const char *name) const { return child<SpinEdit>(*form, name); }
    QString text(const char *name) const { return field(name)->text(); }

    void click(const char *name) const
    {
        QPushButton *target = button(name);
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
    }

    // Puts `text` in a field the way a person does: click in, select all, type.
    void type(const char *name, const QString &text) const
    {
        SpinEdit *target = field(name);
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(8, target->height() / 2));
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(target, Qt::Key_Backspace);
        else
            QTest::keyClicks(target, text);
    }
};

} // namespace window_support
