// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "design_font.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace plotting {

namespace {

constexpr auto DesignFamily = "MS Sans Serif";
constexpr auto FallbackFamily = "Liberation Sans";
constexpr int DesignPixelSize = 11;

QFont sized(const char *family, Smoothing smoothing)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(DesignPixelSize);
    font.setStyleStrategy(smoothing == Smoothing::Aliased ? QFont::NoAntialias : QFont::PreferDefault);
    // Qt drops hinting by default once the screen is scaled, which changes
    // the digits' strokes; the picture must not depend on the screen.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

} // namespace

QFont designFont(Smoothing smoothing)
{
    // fontconfig quietly substitutes a face it lacks, so look the name up
    // among the installed families; that also skips its costly alias search.
    const bool designInstalled = QFontDatabase::families().contains(QString::fromLatin1(DesignFamily));
    return sized(designInstalled ? DesignFamily : FallbackFamily, smoothing);
}

} // namespace plotting
