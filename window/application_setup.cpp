// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application_setup.h"

#include "design_font.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QToolTip>

ApplicationSetup::ApplicationSetup()
{
    // Qt's file dialog writes its history and last folder to the user's
    // settings when it closes, even on Cancel. The program keeps nothing
    // between runs and writes no file it was not asked for, even when it is
    // killed: the settings' folder is one that can never be made, so they
    // stay in memory (the dialog still remembers its folder within a run).
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null/vlnoplet"));

    const bool hasQtTranslation = qtTranslation_.load(QLocale(QLocale::Slovak), QStringLiteral("qtbase"), QStringLiteral("_"),
                                            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (hasQtTranslation)
        QCoreApplication::installTranslator(&qtTranslation_);
    // What Qt's own catalogue leaves in English (the platform themes' button
    // texts, paper names, some print options), built into the program.
    if (extraTranslation_.load(QStringLiteral(":/i18n/qt_extra_sk.qm")))
        QCoreApplication::installTranslator(&extraTranslation_);

    // Lets the desktop match the window to its menu entry and icon (on
    // Wayland it is the window's app id).
    QGuiApplication::setDesktopFileName(QStringLiteral(VLNOPLET_APP_ID));

    // Qt's dialogs scale some of their texts from the font's point size, so
    // theirs is given in points: the window's 11 pixels at the design
    // density of 96 per inch.
    QFont face = plotting::designFont(plotting::Smoothing::Antialiased);
    face.setPointSizeF(face.pixelSize() * plotting::PointsPerInch / plotting::DesignDotsPerInch);
    QApplication::setFont(face);
    QToolTip::setFont(face);
}

ApplicationSetup::~ApplicationSetup()
{
    QCoreApplication::removeTranslator(&extraTranslation_);
    QCoreApplication::removeTranslator(&qtTranslation_);
}
