// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility.h"

#include "rounding.h"
#include "spin_edit.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QHash>
#include <QPointer>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <utility>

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

    SpinEdit *field() const { return static_cast<SpinEdit *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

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
    QVariant minimumStepSize() const override { return 1; }

    void setCurrentValue(const QVariant &value) override
    {
        bool ok = false;
        const double wanted = value.toDouble(&ok);
        if (!ok || std::isnan(wanted))
            return;
        // Within the field's range, whose bounds are whole numbers, then the
        // nearest whole number, halves to even.
        const double limited = std::clamp(wanted, double(field()->minimum()), double(field()->maximum()));
        field()->setValue(plotting::roundHalfEven(limited));
    }

    // Actions
    QStringList actionNames() const override
    {
        return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &name) override
    {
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
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { editor()->deselect(); }
    void setSelection(int, int start, int end) override
    {
        const int length = characterCount();
        start = std::clamp(start, 0, length);
        end = std::clamp(end, 0, length);
        editor()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return editor()->cursorPosition(); }
    void setCursorPosition(int position) override { editor()->setCursorPosition(position); }
    QString text(int start, int end) const override
    {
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
        if (type == QAccessible::CharBoundary && offset > 0)
            return textAtOffset(offset - 1, type, start, end);
        *start = *end = 0;
        return {};
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        if (type == QAccessible::CharBoundary && offset + 1 < characterCount())
            return textAtOffset(offset + 1, type, start, end);
        *start = *end = characterCount();
        return {};
    }
    int characterCount() const override { return int(field()->text().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *start, int *end) const override
    {
        *start = *end = offset;
        return {};
    }

private:
    QLineEdit *editor() const { return field()->findChild<QLineEdit *>(); }
};

// A point of the plot, where the explorer's cursor stands: what it says is
// its name.
class PlotPoint : public QAccessibleInterface {
public:
    explicit PlotPoint(QWidget *plot)
        : plot_(plot)
    {
    }

    bool isValid() const override { return plot_; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return plot_ ? plot_->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(plot_); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override { return kind == QAccessible::Name ? text_ : QString(); }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        return plot_ ? QRect(plot_->mapToGlobal(area_.topLeft()), area_.size()) : QRect();
    }
    // A screen reader speaks a list item's name alone (a label it would
    // follow with "label", a section with "section").
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.focused = focused_ && plot_ && plot_->hasFocus();
        state.invisible = !focused_;
        return state;
    }

    void show(const QString &text, const QRect &area)
    {
        text_ = text;
        area_ = area;
        focused_ = true;
    }
    void hide() { focused_ = false; }
    bool focused() const { return focused_; }

private:
    QPointer<QWidget> plot_;
    QString text_;
    QRect area_;
    bool focused_ = false;
};

// The plot's two points, made when a screen reader first asks for them and
// registered with Qt's accessibility; each step puts a new one in the slot
// whose turn it is.
struct PlotPoints {
    QAccessible::Id ids[2] = {0, 0};
    int current = 0;
};

PlotPoints &pointsOf(QWidget *plot)
{
    static QHash<QWidget *, PlotPoints> all;
    auto found = all.find(plot);
    if (found == all.end()) {
        found = all.insert(plot, PlotPoints{});
        for (QAccessible::Id &id : found->ids)
            id = QAccessible::registerAccessibleInterface(new PlotPoint(plot));
        QObject::connect(plot, &QObject::destroyed, [plot] {
            for (const QAccessible::Id id : all.value(plot).ids)
                QAccessible::deleteAccessibleInterface(id);
            all.remove(plot);
        });
    }
    return *found;
}

PlotPoint *point(QWidget *plot, int index)
{
    return static_cast<PlotPoint *>(QAccessible::accessibleInterface(pointsOf(plot).ids[index]));
}

// A plot menu entry's words, without the shortcut its text ends with.
QString entryText(const QAction *action)
{
    return action->text().section(QLatin1Char('\t'), 0, 0);
}

// The plot: a picture whose description says what it shows, with the
// entries of its menu as actions. One that opens a dialog runs queued, so a
// screen reader's call returns at once.
class PlotInterface : public QAccessibleWidget {
public:
    explicit PlotInterface(QWidget *plot)
        : QAccessibleWidget(plot, QAccessible::Graphic)
    {
    }

    QStringList actionNames() const override
    {
        // What cannot be done now (a sound without a sound server) is left
        // out.
        QStringList names;
        for (const QAction *action : widget()->actions()) {
            if (action->isEnabled() && !action->isSeparator())
                names << entryText(action);
        }
        return names;
    }

    QString localizedActionName(const QString &name) const override { return name; }

    // While the plot has the focus the explorer says what it shows, in
    // short; the whole description (up to 50 entries) is not read out on
    // every return to it.
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Description && widget()->hasFocus())
            return {};
        return QAccessibleWidget::text(kind);
    }

    void doAction(const QString &name) override
    {
        if (QAction *action = named(name); action && action->isEnabled())
            QMetaObject::invokeMethod(action, &QAction::trigger, Qt::QueuedConnection);
    }

    QStringList keyBindingsForAction(const QString &name) const override
    {
        if (const QAction *action = named(name))
            return {action->shortcut().toString(QKeySequence::NativeText)};
        return {};
    }

    // The explorer's two points.
    int childCount() const override { return 2; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 || index == 1 ? point(widget(), index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (int index = 0; index < 2; ++index) {
            if (point(widget(), index) == child)
                return index;
        }
        return -1;
    }
    QAccessibleInterface *focusChild() const override
    {
        PlotPoint *current = point(widget(), pointsOf(widget()).current);
        return widget()->hasFocus() && current->focused() ? current : nullptr;
    }

private:
    QAction *named(const QString &name) const
    {
        const QList<QAction *> actions = widget()->actions();
        const auto found = std::find_if(actions.begin(), actions.end(),
                                        [&name](const QAction *action) { return entryText(action) == name; });
        return found == actions.end() ? nullptr : *found;
    }
};

class AnnouncerInterface : public QAccessibleWidget {
public:
    explicit AnnouncerInterface(QWidget *announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification)
    {
    }
};

QAccessibleInterface *makeInterface(const QString &className, QObject *object)
{
    // The window is a frame named by its caption, as a screen reader's
    // "title bar" command expects.
    if (className == QLatin1String("TForm1"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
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
    static const bool installed = [] {
        QAccessible::installFactory(makeInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void speakAtPlot(QWidget *plot, const QString &text, int x)
{
    if (!QAccessible::isActive())
        return;
    PlotPoints &points = pointsOf(plot);
    point(plot, points.current)->hide();
    points.current = 1 - points.current;
    // The two points differ in their extents too, so the same words twice
    // are still a move.
    const int width = 1 + points.current;
    // A screen reader keeps what it has read of an object by its path and
    // may not hear of a change: each step's point is a new object, so no
    // client can speak the name the slot's point had two keys ago.
    QAccessible::deleteAccessibleInterface(points.ids[points.current]);
    auto *next = new PlotPoint(plot);
    next->show(text, QRect(x, 0, width, plot->height()));
    points.ids[points.current] = QAccessible::registerAccessibleInterface(next);
    // And a client that listens for names is told the new one first.
    QAccessibleEvent renamed(next, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent focus(next, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

Announcer::Announcer(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 1, 1);
    hide();
    silence_.setSingleShot(true);
    silence_.setInterval(SilenceAfterMs);
    connect(&silence_, &QTimer::timeout, this, [this] {
        hide();
        setAccessibleName(QString());
    });
}

void Announcer::hold(bool held)
{
    if (held == held_)
        return;
    held_ = held;
    if (!held_ && !waiting_.isEmpty())
        announce(std::exchange(waiting_, QString()));
}

void Announcer::announce(const QString &text)
{
    if (held_) {
        waiting_ = text;
        return;
    }
    emit announced(text);
    hide();
    setAccessibleName(text);
    show();
    // Once said, nothing is left for a screen reader's review to read.
    silence_.start();
}

} // namespace accessibility
