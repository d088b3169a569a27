// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application_setup.h"
#include "command_line.h"
#include "form1.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

constexpr int NoDisplay = 1;
constexpr int UnknownArgument = 2;

// While Qt connects to the display: its warnings of a failed connection
// ("could not connect to display", the platform plugin it could not load)
// come before a fatal message and an abort; a person gets one line instead.
void startupMessages(QtMsgType type, const QMessageLogContext &, const QString &)
{
    if (type == QtFatalMsg) {
        std::fputs(command_line::noDisplayText().c_str(), stderr);
        std::_Exit(NoDisplay);
    }
}

// Qt's multimedia says, unasked and past its logging rules, that it found
// no sound server or lost it; the program works on without one and says so
// where its sound would be, so these lines are not printed.
QtMessageHandler defaultHandler = nullptr;

void runningMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("PulseAudioService:")) ||
        message.startsWith(QLatin1String("No audio device detected")) ||
        message.contains(QLatin1String("Stream error: ")))
        return;
    // The display went away (its server ended): Qt ends the program right
    // after this line, which a person gets as the program's own.
    if (message.startsWith(QLatin1String("The X11 connection broke"))) {
        std::fputs(command_line::displayLostText().c_str(), stderr);
        std::_Exit(NoDisplay);
    }
    if (defaultHandler)
        defaultHandler(type, context, message);
}

#ifdef Q_OS_WIN
// A window program has no console of its own: its answers go to the
// console it was started from, unless they are already led elsewhere, and
// in UTF-8, as they are written.
void answerInTheStartingConsole()
{
    const auto unset = [](DWORD which) {
        const HANDLE handle = GetStdHandle(which);
        return handle == nullptr || handle == INVALID_HANDLE_VALUE || GetFileType(handle) == FILE_TYPE_UNKNOWN;
    };
    if ((unset(STD_OUTPUT_HANDLE) || unset(STD_ERROR_HANDLE)) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        if (unset(STD_OUTPUT_HANDLE))
            std::freopen("CONOUT$", "w", stdout);
        if (unset(STD_ERROR_HANDLE))
            std::freopen("CONOUT$", "w", stderr);
    }
    SetConsoleOutputCP(CP_UTF8);
}
#endif

} // namespace

int main(int argc, char **argv)
{
#ifdef Q_OS_WIN
    answerInTheStartingConsole();
#endif
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Answered before Qt starts, so they work without a display.
    const command_line::Reading reading = command_line::read(arguments);
    switch (reading.request) {
    case command_line::Request::Help:
        std::fputs(command_line::helpText().c_str(), stdout);
        return 0;
    case command_line::Request::Version:
        std::fputs(command_line::versionText().c_str(), stdout);
        return 0;
    case command_line::Request::Unknown:
        std::fputs(command_line::unknownArgumentText(reading.argument).c_str(), stderr);
        return UnknownArgument;
    case command_line::Request::Run:
        break;
    }

    defaultHandler = qInstallMessageHandler(startupMessages);
    QApplication application(argc, argv);
    qInstallMessageHandler(runningMessages);
    const ApplicationSetup setup;
    TForm1 Form1;
    Form1.show();
    if (!reading.lesson.isEmpty()) {
        // Once the window is up, so that what it says of the lesson is heard.
        QTimer::singleShot(0, &Form1, [&Form1, lesson = reading.lesson] { Form1.openLesson(lesson); });
    }
    return application.exec();
}
