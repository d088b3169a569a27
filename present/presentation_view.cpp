// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation_view.h"

#include <QGuiApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QTextLayout>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

// Type the back of a classroom can read, never under 20 pixels.
constexpr int SmallestCaption = 20;
constexpr int Margin = 16;

} // namespace

PresentationView::PresentationView(const plotting::PlotSurface &surface, const PlotRecord &record)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), surface_(surface), record_(record)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setObjectName(QStringLiteral("Presentation"));
    setWindowTitle(QStringLiteral("Vlnoplet kmitov – prezentácia"));
    setAccessibleName(QStringLiteral("Graf kmitov na celej obrazovke"));
    // It shows; the window keeps the keyboard, so every key of the window
    // still works while the class looks at the plot.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    setFocusPolicy(Qt::NoFocus);
}

QScreen *PresentationView::screenBeside(const QWidget *window)
{
    QScreen *own = window->screen();
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen != own)
            return screen;
    }
    return own;
}

void PresentationView::present(QScreen *screen)
{
    // Its own geometry as well as full screen: without a window manager
    // full screen alone does nothing.
    setScreen(screen);
    setGeometry(screen->geometry());
    // Full screen without showFullScreen(), which would also activate it.
    setWindowState(windowState() | Qt::WindowFullScreen);
    show();
    raise();
    // A projector unplugged: Qt moves the window to a remaining screen,
    // which it then fills.
    connect(windowHandle(), &QWindow::screenChanged, this, [this](QScreen *now) {
        if (now)
            setGeometry(now->geometry());
    });
}

QSize PresentationView::deviceSize() const
{
    const qreal ratio = devicePixelRatioF();
    return {int(std::floor(width() * ratio + 1e-6)), int(std::floor(height() * ratio + 1e-6))};
}

int PresentationView::factor() const
{
    const QSize screen = deviceSize();
    const QSize picture = surface_.size();
    return std::max(1, std::min(screen.width() / picture.width(), screen.height() / picture.height()));
}

QRectF PresentationView::pictureRect() const
{
    const qreal ratio = devicePixelRatioF();
    const QSize screen = deviceSize();
    const QSize device(surface_.size() * factor());
    // Centred on whole device pixels, so the blocks stay whole.
    const int left = (screen.width() - device.width()) / 2;
    const int top = (screen.height() - device.height()) / 2;
    return {left / ratio, top / ratio, device.width() / ratio, device.height() / ratio};
}

QFont PresentationView::captionFont() const
{
    QFont font = this->font();
    font.setPixelSize(std::max(SmallestCaption, height() / 36));
    return font;
}

QRectF PresentationView::captionRoom() const
{
    const QRectF picture = pictureRect();
    return QRectF(Margin, picture.bottom() + Margin / 2.0, width() - 2 * Margin,
                  height() - picture.bottom() - Margin);
}

QStringList PresentationView::captionLines() const
{
    const QString sentence = QString::fromStdString(record_.sentence());
    const QFont font = captionFont();
    const QFontMetricsF metrics(font);
    const QRectF room = captionRoom();
    const int fitting = room.height() > 0 ? int(std::floor(room.height() / metrics.lineSpacing())) : 0;
    if (fitting < 1 || room.width() <= 0)
        return {};

    QTextLayout layout(sentence, font);
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room.width());
        if (lines.size() == fitting - 1) {
            // The last line that fits takes the rest, cut with "…".
            lines << metrics.elidedText(sentence.mid(line.textStart()).simplified(), Qt::ElideRight, room.width());
            break;
        }
        lines << sentence.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

void PresentationView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const qreal ratio = devicePixelRatioF();
    QImage shown = shown_.at(surface_.image(), factor());
    shown.setDevicePixelRatio(ratio);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(pictureRect().topLeft(), shown);

    const QStringList lines = captionLines();
    if (lines.isEmpty())
        return;
    painter.setFont(captionFont());
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(captionFont());
    QRectF line = captionRoom();
    line.setHeight(metrics.lineSpacing());
    for (const QString &text : lines) {
        painter.drawText(line, Qt::AlignHCenter | Qt::AlignTop, text);
        line.translate(0, metrics.lineSpacing());
    }
}

void PresentationView::contextMenuEvent(QContextMenuEvent *event)
{
    // With the mouse alone it can be ended too.
    QMenu menu(this);
    menu.addAction(QStringLiteral("Ukončiť prezentáciu\tEsc"), this, &PresentationView::closeRequested);
    menu.exec(event->globalPos());
}

void PresentationView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_F11) {
        emit closeRequested();
        return;
    }
    emit keyHanded(event);
}
