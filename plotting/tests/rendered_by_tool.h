// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "command.h"

#include <QImage>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>

// The reference picture a test compares with: what plot-render (its path in
// PLOT_RENDER, else the one built, PLOT_RENDER_PATH) writes for steps such
// as "f1 9" or "axes" on a fresh plot, on an unscaled screen.
namespace rendered_by_tool {

inline QImage rendered(const QStringList &steps)
{
    QTemporaryDir folder;
    const QString out = folder.filePath(QStringLiteral("plot.png"));
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    tool.setProcessEnvironment(environment);
    tool.start(qEnvironmentVariable("PLOT_RENDER", QStringLiteral(PLOT_RENDER_PATH)), QStringList{out} + steps);
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0)
        std::fprintf(stderr, "plot-render: %s\n", tool.readAllStandardError().constData());
    return QImage(out).convertToFormat(QImage::Format_RGB32);
}

// The step plot-render takes for a command.
inline QString stepOf(const plotting::Command &command)
{
    using Kind = plotting::Command::Kind;
    switch (command.kind) {
    case Kind::F1:
        return QStringLiteral("f1 %1").arg(command.f1);
    case Kind::F2:
        return QStringLiteral("f2 %1 %2").arg(command.f2).arg(command.phase);
    case Kind::Sum:
        return QStringLiteral("res %1 %2 %3").arg(command.f1).arg(command.f2).arg(command.phase);
    case Kind::Axes:
        return QStringLiteral("axes");
    case Kind::Clearing:
        break;
    }
    return QStringLiteral("clear");
}

inline QImage rendered(const QList<plotting::Command> &commands)
{
    QStringList steps;
    for (const plotting::Command &command : commands)
        steps << stepOf(command);
    return rendered(steps);
}

} // namespace rendered_by_tool
