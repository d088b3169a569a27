// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility.h"

#include "rounding.h"
#include "spin_edit.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

namespace accessibility {

namespace {

// A number field: its value is what the field reads from its text, its
// range the one its arrows keep to, and Increase and Decrease step as the
// arrows do. Its text is the editor's.
class FieldInterface : public QAccessibleWidget, public QAccessibleValueInterface, public QAccessibleTextInterface {
public:
    explicit FieldInterface(SpinEdit *field)
        : QAccessibleWidget(field, QAccessible::SpinBox)
    {
    }

    // The cast is unchecked and holds because makeInterface builds this class only for objects it
    // is told are a SpinEdit.
    SpinEdit *field() const { return static_cast<SpinEdit *>(widget()); }

    // Each base has its own address inside the object, and the caller treats the returned pointer
    // as the interface it asked for. The cast therefore has to come before the conversion to void;
    // returning plain this would give the wrong address.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // As a value this gives the text as shown, which may differ from the number in currentValue
    // while someone is typing. Name, description and the rest come from the widget.
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return field()->text();
        return QAccessibleWidget::text(kind);
    }

    // Value
    QVariant currentValue() const override { return field()->value(); }
    QVariant minimumValue() const override { return field()->minimum(); }
    QVariant maximumValue() const override { return field()->maximum(); }
    // Agrees with the step of 1 in doAction and with setCurrentValue, which keeps whole numbers
    // only.
    QVariant minimumStepSize() const override { return 1; }

    void setCurrentValue(const QVariant &value) override
    {
        // A value that is no number leaves the field as it was. NaN converts without an error, and
        // clamping would let it through, so it is turned away separately; an infinity goes on and
        // ends at a bound.
        bool ok = false;
        const double wanted = value.toDouble(&ok);
        if (!ok || std::isnan(wanted))
            return;
        // Within the field's range, whose bounds are whole numbers, then the
        // nearest whole number, halves to even.
        const double limited = std::clamp(wanted, double(field()->minimum()), double(field()->maximum()));
        // Clamping first keeps the number within what an int can hold, and whole bounds mean
        // rounding cannot leave the range. In a field from 0 to 100, 250 gives 100, 2.5 gives 2
        // and 3.5 gives 4.
        field()->setValue(plotting::roundHalfEven(limited));
    }

    // Actions
    QStringList actionNames() const override
    {
        return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &name) override
    {
        // Both names are dealt with here even when the field is disabled or read-only; the request
        // is then dropped and not passed to the base.
        if (name == increaseAction() || name == decreaseAction()) {
            const int step = name == increaseAction() ? 1 : -1;
            if (field()->isEnabled() && !field()->isReadOnly())
                field()->stepBy(step);
            return;
        }
        QAccessibleWidget::doAction(name);
    }

    // Text: the field's one line, as its editor shows it.
    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        if (index == 0 && editor()->hasSelectedText()) {
            *start = editor()->selectionStart();
            *end = editor()->selectionEnd();
        }
    }
    int selectionCount() const override { return editor()->hasSelectedText() ? 1 : 0; }
    // The editor holds one selection at a time, so adding one replaces the one before.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { editor()->deselect(); }
    void setSelection(int, int start, int end) override
    {
        // Both ends are brought into the text first, as the editor takes a start and a length. In
        // "120", 1 to 9 becomes start 1 and length 2; an end before the start gives a negative
        // length, which selects backwards.
        const int length = characterCount();
        start = std::clamp(start, 0, length);
        end = std::clamp(end, 0, length);
        editor()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return editor()->cursorPosition(); }
    void setCursorPosition(int position) override { editor()->setCursorPosition(position); }
    QString text(int start, int end) const override
    {
        // An end that is negative or too large means the end of the text, and the start is then
        // held at or before it. In "120", 1 to -1 gives "20", and 5 to 2 gives an empty text.
        const QString all = field()->text();
        if (end < 0 || end > all.size())
            end = int(all.size());
        start = std::clamp(start, 0, end);
        return all.mid(start, end - start);
    }
    // A field holds one short word: a character is a character, and every
    // larger piece of text is all of it.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        const int length = characterCount();
        // In "120", offset 1 gives the range 1 to 2 and the text "2"; an offset at or past the end
        // gives an empty range there.
        if (type == QAccessible::CharBoundary) {
            *start = std::clamp(offset, 0, length);
            *end = std::min(*start + 1, length);
        } else {
            *start = 0;
            *end = length;
        }
        return text(*start, *end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        // Larger pieces cover the whole text, so nothing comes before them, just as nothing comes
        // before the first character; both give an empty range at 0.
        if (type == QAccessible::CharBoundary && offset > 0)
            return textAtOffset(offset - 1, type, start, end);
        *start = *end = 0;
        return {};
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        // In "120", offset 1 gives "0", while offset 2 has no character after it and gives an
        // empty range at 3.
        if (type == QAccessible::CharBoundary && offset + 1 < characterCount())
            return textAtOffset(offset + 1, type, start, end);
        *start = *end = characterCount();
        return {};
    }
    int characterCount() const override { return int(field()->text().size()); }
    // Places on the screen are not reported: the rectangle is empty, and the point lookup below
    // answers -1 for no character.
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *start, int *end) const override
    {
        *start = *end = offset;
        return {};
    }

private:
    // Looked up at each call and used unchecked by the callers, so the field must have a QLineEdit
    // among its children.
    QLineEdit *editor() const { return field()->findChild<QLineEdit *>(); }
};

// The plot: a picture whose description says what it shows, with the
// entries of its menu as actions. One that opens a dialog runs queued, so a
// screen reader's call returns at once.
class PlotInterface : public QAccessibleWidget {
public:
    explicit PlotInterface(QWidget *plot)
        : QAccessibleWidget(plot, QAccessible::Graphic)
    {
    }

    // An action's text serves as its name, read anew at each call, so a changed menu is followed.
    // The same text has to come back to doAction to find the action.
    QStringList actionNames() const override
    {
        QStringList names;
        for (const QAction *action : widget()->actions())
            names << action->text();
        return names;
    }

    // The names are already the texts people see in the menu, so there is nothing to translate.
    QString localizedActionName(const QString &name) const override { return name; }

    void doAction(const QString &name) override
    {
        // A name that matches no action, or a disabled one, is ignored. The queued trigger runs
        // from the event loop, and Qt drops it if the action is deleted first.
        if (QAction *action = named(name); action && action->isEnabled())
            QMetaObject::invokeMethod(action, &QAction::trigger, Qt::QueuedConnection);
    }

    QStringList keyBindingsForAction(const QString &name) const override
    {
        if (const QAction *action = named(name))
            return {action->shortcut().toString(QKeySequence::NativeText)};
        return {};
    }

private:
    // Compares whole texts; where two actions share one, the first in the widget's order is taken.
    QAction *named(const QString &name) const
    {
        const QList<QAction *> actions = widget()->actions();
        const auto found = std::find_if(actions.begin(), actions.end(),
                                        [&name](const QAction *action) { return action->text() == name; });
        return found == actions.end() ? nullptr : *found;
    }
};

// Adds only the role. The message itself is the widget's accessible name, which announce() sets.
class AnnouncerInterface : public QAccessibleWidget {
public:
    explicit AnnouncerInterface(QWidget *announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification)
    {
    }
};

// Qt asks with a class name from the object's meta-object, so these strings must follow any
// renaming, namespace included; the compiler will not notice a mismatch. A null answer leaves the
// object to other factories. Qt keeps and deletes the interfaces returned.
QAccessibleInterface *makeInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("SpinEdit"))
        return new FieldInterface(static_cast<SpinEdit *>(object));
    if (className == QLatin1String("PlotView"))
        return new PlotInterface(static_cast<QWidget *>(object));
    if (className == QLatin1String("accessibility::Announcer"))
        return new AnnouncerInterface(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

void install()
{
    // The static makes the factory register once, however often install() is called.
    static const bool installed = [] {
        QAccessible::installFactory(makeInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

Announcer::Announcer(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    // The widget is shown for each message, so it must not take clicks meant for what lies
    // beneath, nor the focus.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 1, 1);
    // Hidden explicitly, so showing the parent does not show it as well; it appears only through
    // announce().
    hide();
}

void Announcer::announce(const QString &text)
{
    // Showing a visible widget does nothing, so it is hidden first, and the name is set before it
    // appears. That way each message brings a fresh appearance with its text in place, even the
    // same text twice.
    hide();
    setAccessibleName(text);
    show();
}

} // namespace accessibility
