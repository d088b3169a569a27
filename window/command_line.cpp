// SPDX-FileCopyrightText: 2026 Vlnoplet kmitov contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <iterator>

namespace command_line {

namespace {

// Qt's own options, which QGuiApplication and QApplication take out of the
// command line themselves; known here so that they are not taken for
// unknown ones before Qt has seen them.
const char *const QtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon", "qwindowtitle",
    "display", "geometry", "style", "stylesheet", "session", "name", "title", "visual", "ncols", "cmap",
    "font", "fn", "background", "bg", "foreground", "fg", "button", "btn", "qmljsdebugger",
};
const char *const QtFlags[] = {"reverse", "nograb", "dograb", "sync", "widgetcount", "testability"};

} // namespace

// Help and version are settled first, then parse errors, then the number of files; each check
// returns at once, so a later one may rely on the earlier ones having passed.
Reading read(const QStringList &arguments)
{
    QCommandLineParser parser;
    // Makes -platform one long option; by default Qt would read it as the bundled short options p,
    // l, a and so on.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // -h as well, as plot-render and most programs take it.
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOption(help);
    parser.addOption(version);
    // The value name makes each of these take the next argument: in "-style fusion x.png" only
    // x.png stays positional. Without it, fusion would be taken for the lesson.
    for (const char *name : QtOptionsWithValue)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    for (const char *name : QtFlags)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));

    // parse() skips the first element as the program's name, which the caller left out, so one is
    // put in front. Unlike process(), it reports an error by returning false and does not exit.
    const bool understood = parser.parse(QStringList{QStringLiteral("vlnoplet")} + arguments);
    // The first of --help and --version wins, even beside a wrong argument.
    for (const QString &name : parser.optionNames()) {
        // optionNames() gives the names as typed, in the order given, so both spellings of help
        // are compared.
        if (name == QLatin1String("help") || name == QLatin1String("h"))
            return {Request::Help, {}, {}};
        if (name == QLatin1String("version"))
            return {Request::Version, {}, {}};
    }
    if (!understood) {
        // The parser gives the name without its dashes, so the argument as typed is looked up by
        // its ending: foo finds --foo.
        const QString unknown = parser.unknownOptionNames().value(0);
        for (const QString &argument : arguments) {
            if (argument.startsWith(QLatin1Char('-')) && argument.endsWith(unknown))
                return {Request::Unknown, argument, {}};
        }
        return {Request::Unknown, unknown, {}};
    }
    const QStringList files = parser.positionalArguments();
    // With two files, a.png b.png, the second is reported as the unknown argument and neither is
    // opened.
    if (files.size() > 1)
        return {Request::Unknown, files.at(1), {}};
    // value(0) yields an empty string when no file was named, so a plain start is Run with an
    // empty lesson.
    return {Request::Run, {}, files.value(0)};
}

std::string helpText()
{
    return "Použitie: vlnoplet [VOĽBA]... [LEKCIA]\n"
           "Kreslí dva harmonické kmity a krivku ich súčtu. LEKCIA (súbor .vlnoplet\n"
           "alebo obrázok PNG, ktorý program uložil) sa otvorí po spustení.\n"
           "\n"
           "  -h, --help vypíše tento návod a skončí\n"
           "  --version  vypíše verziu a skončí\n"
           "\n"
           "Prijme aj voľby knižnice Qt, napríklad -platform NÁZOV, -style NÁZOV,\n"
           "-display DISPLEJ. Program treba spustiť v grafickom prostredí (X11 alebo\n"
           "Wayland).\n"
           "\n"
           "Návratový kód: 0 po zatvorení okna, 1 ak sa nedá otvoriť displej,\n"
           "2 pri neznámom argumente.\n";
}

std::string versionText()
{
    // VLNOPLET_VERSION must be a string literal macro, as it is joined to its neighbours at
    // compile time.
    return "vlnoplet (Vlnoplet kmitov) " VLNOPLET_VERSION "\n"
           "Licencia GPL-3.0-or-later: <https://www.gnu.org/licenses/gpl-3.0.html>\n"
           "Toto je slobodný softvér: môžete ho meniť a šíriť ďalej. Neposkytuje sa\n"
           "naň žiadna záruka v rozsahu, ktorý povoľuje zákon.\n";
}

std::string noDisplayText()
{
    return "vlnoplet: nedá sa otvoriť displej: spustite program v grafickom prostredí\n";
}

std::string displayLostText()
{
    return "vlnoplet: spojenie s displejom sa prerušilo, program končí\n";
}

std::string unknownArgumentText(const QString &argument)
{
    // toStdString() gives UTF-8, so accented letters in the argument are kept.
    return "vlnoplet: neznámy argument „" + argument.toStdString() + "“ (pozri vlnoplet --help)\n";
}

} // namespace command_line
