// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractSpinBox>

#include <cstdint>

// A one-line field for a whole number with up and down arrows. Its value is
// read from the text each time it is asked for, so a text that is not a
// number stays as typed and reads as the minimum. With a minimum different
// from the maximum the field keeps to that range: steps never leave it, and
// leaving the field with a number outside it rewrites the nearer bound.
// With both equal, any 32-bit number is allowed.
class SpinEdit : public QAbstractSpinBox {
    Q_OBJECT

public:
    explicit SpinEdit(QWidget *parent = nullptr);

    void setRange(int minValue, int maxValue);

    int value() const;
    void setValue(int value);
    // The range steps keep to: the set one, or any 32-bit number.
    int minimum() const;
    int maximum() const;

    // The text as it stands; QAbstractSpinBox::text() is the displayed one,
    // which shows control characters such as NUL as spaces.
    QString text() const;
    // Replaces the whole text, as typing or pasting it would.
    void setText(const QString &text);

    // A number outside the range is set to the nearer bound and the text
    // rewritten, as when the field loses the focus.
    void commitRange();

    void stepBy(int steps) override;
    QValidator::State validate(QString &input, int &pos) const override;

signals:
    // A key or typed text was turned away; the desktop beeps.
    void keyRefused();
    // A number outside the range was set to this bound.
    void boundSet(int value);

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool isBounded() const { return minValue_ != maxValue_; }
    int limited(std::int64_t value) const;
    bool isTypeable(const QString &text) const;
    void refuseKey();

    int minValue_ = 0;
    int maxValue_ = 0;
    int wheelRemainder_ = 0;
};
