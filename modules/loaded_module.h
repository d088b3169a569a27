// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

// The program's modules are Qt plugins of its own, each loaded the first
// time it is needed and kept for the rest of the process: what a module
// made runs its code, so it is never unloaded.
namespace loaded_module {

// The module `file`, looked for beside the program, then in `folder`
// (relative to the program's folder: the program's library folder), then
// in the folders lookAlsoIn() added. Null when it is in none of them or
// does not load, with the reason in `why`.
QObject *instance(const QString &file, const QString &folder, QString *why);

// The same, as the interface `Module` it is to offer; null when it offers
// another.
template <typename Module>
Module *instanceOf(const QString &file, const QString &folder, QString *why)
{
    QObject *loaded = instance(file, folder, why);
    auto *module = qobject_cast<Module *>(loaded);
    if (loaded && !module)
        *why = QStringLiteral("%1 is not the module expected").arg(file);
    return module;
}

// A test program is not where the window's program is: it adds the folder
// the build put a module in.
void lookAlsoIn(const QString &folder);

// Whether `file` has been loaded in this process.
bool isLoaded(const QString &file);

} // namespace loaded_module
