// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTranslator>

// What the application needs before the window: Qt's own texts (menus,
// dialogs, buttons) in Slovak whatever the desktop's language, the window's
// face for hints, menus and dialogs, and Qt's user settings (the file
// dialog's history) kept off the disk, as the program keeps nothing between
// runs. Lives as long as the application.
class ApplicationSetup {
public:
    ApplicationSetup();
    ~ApplicationSetup();

    ApplicationSetup(const ApplicationSetup &) = delete;
    ApplicationSetup &operator=(const ApplicationSetup &) = delete;

    // Whether Qt's Slovak translation was found (it is optional).

private:
    QTranslator qtTranslation_;
    QTranslator extraTranslation_;
};
