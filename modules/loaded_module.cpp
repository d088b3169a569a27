// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "loaded_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPluginLoader>
#include <QStringList>

namespace loaded_module {

namespace {

// Finds plugin files by name, loads them and hands out their root objects. A request is answered
// from the table of loaded modules if it can be; otherwise the folders are searched in order and a
// success is recorded. Both tables are shared by the whole process without a lock.
QStringList &extraFolders()
{
    static QStringList folders;
    return folders;
}

QHash<QString, QObject *> &loaded()
{
    static QHash<QString, QObject *> modules;
    return modules;
}

} // namespace

QObject *instance(const QString &file, const QString &folder, QString *why)
{
    if (QObject *module = loaded().value(file))
        return module;
    const QString program = QCoreApplication::applicationDirPath();
    QStringList folders{program, QDir(program).filePath(folder)};
    folders += extraFolders();
    for (const QString &place : folders) {
        const QString path = QDir(place).filePath(file);
        if (!QFileInfo(path).isFile())
            continue;
        // Destroying the loader does not unload the plugin, so the object outlives it.
        QPluginLoader loader(path);
        QObject *module = loader.instance();
        // The first file found decides: if it fails to load, later folders are not tried.
        if (!module) {
            *why = loader.errorString();
            return nullptr;
        }
        // Failures are not recorded, so the next call searches again.
        loaded().insert(file, module);
        return module;
    }
    *why = QStringLiteral("%1 is in none of %2").arg(file, folders.join(QStringLiteral(", ")));
    return nullptr;
}

void lookAlsoIn(const QString &folder)
{
    extraFolders() << folder;
}

bool isLoaded(const QString &file)
{
    return loaded().contains(file);
}

} // namespace loaded_module
