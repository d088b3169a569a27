// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spin_edit.h"

#include "field_text.h"

#include <QAccessible>

#include <QApplication>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QWheelEvent>

#include <algorithm>
#include <limits>

namespace {

constexpr int RepeatDelayMs = 400;
constexpr int RepeatIntervalMs = 100;
constexpr int WheelNotch = 120;

// Holding an arrow repeats after 400 ms, then every 100 ms; Qt's styles
// wait longer.
class RepeatTimingStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_SpinBox_ClickAutoRepeatThreshold)
            return RepeatDelayMs;
        if (hint == SH_SpinBox_ClickAutoRepeatRate)
            return RepeatIntervalMs;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// One instance for every field, owned by the application so that it
// outlives them all.
QStyle *repeatTimingStyle()
{
    static QPointer<QStyle> style;
    if (!style) {
        style = new RepeatTimingStyle(QStyleFactory::create(QApplication::style()->name()));
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

bool isEnter(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

bool isCharacterKey(const QKeyEvent *event)
{
    constexpr Qt::KeyboardModifiers Shortcut = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    const QString text = event->text();
    return !(event->modifiers() & Shortcut) && !text.isEmpty() && text.front().isPrint();
}

} // namespace

SpinEdit::SpinEdit(QWidget *parent)
    : QAbstractSpinBox(parent)
{
    setStyle(repeatTimingStyle());
    setValue(0);
    // A screen reader speaks the new value however it changed.
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] {
        if (!QAccessible::isActive())
            return;
        QAccessibleValueChangeEvent event(this, value());
        QAccessible::updateAccessibility(&event);
    });
}

void SpinEdit::setRange(int minValue, int maxValue)
{
    minValue_ = minValue;
    maxValue_ = maxValue;
}

int SpinEdit::minimum() const
{
    return isBounded() ? minValue_ : std::numeric_limits<int>::min();
}

int SpinEdit::maximum() const
{
    return isBounded() ? maxValue_ : std::numeric_limits<int>::max();
}

int SpinEdit::value() const
{
    return fields::readFieldValue(text().toStdString(), minValue_);
}

void SpinEdit::setValue(int value)
{
    setText(QString::number(limited(value)));
}

QString SpinEdit::text() const
{
    return lineEdit()->text();
}

void SpinEdit::setText(const QString &text)
{
    lineEdit()->setText(text);
}

void SpinEdit::stepBy(int steps)
{
    // Every step is one; paging and accelerated steps are not offered.
    if (steps != 1 && steps != -1)
        return;
    setValue(limited(std::int64_t(value()) + steps));
    selectAll();
}

QValidator::State SpinEdit::validate(QString &, int &) const
{
    // Pasted text is taken as it is; only typing is filtered.
    return QValidator::Acceptable;
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const
{
    if (isReadOnly())
        return StepNone;
    // A step is offered wherever it would change what the field shows, so
    // a text out of range or not a number can always be stepped back in.
    const QString shown = text();
    const std::int64_t current = value();
    StepEnabled enabled = StepNone;
    if (QString::number(limited(current + 1)) != shown)
        enabled |= StepUpEnabled;
    if (QString::number(limited(current - 1)) != shown)
        enabled |= StepDownEnabled;
    return enabled;
}

void SpinEdit::keyPressEvent(QKeyEvent *event)
{
    if (isEnter(event) || (isCharacterKey(event) && !isTypeable(event->text()))) {
        event->accept();
        refuseKey();
        return;
    }
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        // The field's own menu, as the Menu key opens it.
        event->accept();
        const QPoint centre(width() / 2, height() / 2);
        QContextMenuEvent request(QContextMenuEvent::Keyboard, centre, mapToGlobal(centre));
        contextMenuEvent(&request);
        return;
    }
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        event->accept();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

bool SpinEdit::event(QEvent *event)
{
    // An input method (dead keys, a compose service, an on-screen keyboard)
    // commits its text past keyPressEvent, and the spin box hands it straight
    // to the editor, so it is filtered here.
    if (event->type() == QEvent::InputMethod) {
        const QString committed = static_cast<QInputMethodEvent *>(event)->commitString();
        if (!committed.isEmpty() && !isTypeable(committed)) {
            event->accept();
            refuseKey();
            return true;
        }
    }
    return QAbstractSpinBox::event(event);
}

void SpinEdit::wheelEvent(QWheelEvent *event)
{
    event->accept();
    if (event->modifiers() & Qt::ControlModifier)
        return;
    wheelRemainder_ += event->angleDelta().y();
    while (wheelRemainder_ >= WheelNotch) {
        wheelRemainder_ -= WheelNotch;
        stepBy(1);
    }
    while (wheelRemainder_ <= -WheelNotch) {
        wheelRemainder_ += WheelNotch;
        stepBy(-1);
    }
}

void SpinEdit::commitRange()
{
    if (!isBounded())
        return;
    const std::optional<std::int32_t> number = fields::parseFieldNumber(text().toStdString());
    if (number && limited(*number) != *number) {
        setValue(*number);
        emit boundSet(limited(*number));
    }
}

void SpinEdit::focusOutEvent(QFocusEvent *event)
{
    commitRange();
    QAbstractSpinBox::focusOutEvent(event);
}

int SpinEdit::limited(std::int64_t value) const
{
    if (isBounded())
        return static_cast<int>(std::clamp<std::int64_t>(value, minValue_, maxValue_));
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
}

bool SpinEdit::isTypeable(const QString &text) const
{
    const QString separator = locale().decimalPoint();
    return std::all_of(text.begin(), text.end(), [&separator](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('+') || c == QLatin1Char('-') ||
               separator.contains(c);
    });
}

void SpinEdit::refuseKey()
{
    QApplication::beep();
    emit keyRefused();
}
