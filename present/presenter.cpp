// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presenter.h"

#include "presentation_view.h"

#include <QWidget>

Presenter::Presenter(QWidget *window, const plotting::PlotSurface &surface, const PlotRecord &record)
    : QObject(window), window_(window), surface_(surface), record_(record)
{
}

Presenter::~Presenter()
{
    // It shows the window's surface and record.
    delete view_;
}

bool Presenter::presenting() const
{
    return !view_.isNull();
}

void Presenter::toggle()
{
    if (view_) {
        close();
        return;
    }
    view_ = new PresentationView(surface_, record_);
    view_->setFont(window_->font());
    connect(view_, &PresentationView::closeRequested, this, &Presenter::close);
    connect(view_, &PresentationView::keyHanded, this, &Presenter::keyHanded);
    // Closed some other way (the desktop's own keys): said all the same.
    connect(view_, &QObject::destroyed, this, [this, view = view_.data()] {
        if (!view_ || view_ == view)
            emit presentingChanged(false);
    });
    view_->showMark(mark_);
    view_->present(PresentationView::screenBeside(window_));
    emit presentingChanged(true);
}

void Presenter::close()
{
    if (!view_) {
        emit presentingChanged(false);
        return;
    }
    PresentationView *view = view_;
    view_ = nullptr;
    view->close();
    emit presentingChanged(false);
    // Back to the window, whose focused control keeps the focus.
    if (window_->isVisible()) {
        window_->raise();
        window_->activateWindow();
    }
}

void Presenter::showMark(std::optional<PresentationView::Mark> mark)
{
    mark_ = std::move(mark);
    if (view_)
        view_->showMark(mark_);
}

void Presenter::update()
{
    if (view_)
        view_->recordChanged();
}
