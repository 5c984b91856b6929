// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calventoversion.h"
#include "clientapplication.h"

#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>
#include <optional>

namespace {

// The options QGuiApplication, QApplication and the platform plugins take out of argv themselves, known here
// only so that they pass. One dash or two; a value after a space or "=".
struct QtOption
{
    const char *name;
    const char *valueName;
};
constexpr QtOption QtOptions[] = {
    {"platform", "name[:options]"},
    {"platformpluginpath", "path"},
    {"platformtheme", "name"},
    {"plugin", "plugin"},
    {"qwindowgeometry", "geometry"},
    {"qwindowicon", "icon"},
    {"qwindowtitle", "title"},
    {"session", "session"},
    {"display", "display"},
    {"geometry", "geometry"},
    {"title", "title"},
    {"icon", "icon"},
    {"name", "name"},
    {"style", "style"},
    {"stylesheet", "file"},
    {"qmljsdebugger", "options"},
    {"reverse", nullptr},
    {"widgetcount", nullptr},
    {"sync", nullptr},
    {"nograb", nullptr},
    {"dograb", nullptr},
    {"testability", nullptr},
};

// Answers --help, --version and a wrong command line before any application object exists: no display is
// needed for them and the settings are never opened. Returns the exit code when the client is not to start.
std::optional<int> answerCommandLine(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    QCommandLineParser parser;
    // Qt's own options are single words after one dash ("-platform"), never bundled letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Calvento, the bank's market-data client: watch lists, indices, currencies,\n"
                       "movers, charts and news. Qt's own options (-platform, -style, -qwindowgeometry\n"
                       "and the others) are accepted as well."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays help on commandline options."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Displays version information."));
    parser.addOption(help);
    parser.addOption(version);
    for (const QtOption &qtOption : QtOptions) {
        QCommandLineOption option(QLatin1String(qtOption.name));
        if (qtOption.valueName)
            option.setValueName(QLatin1String(qtOption.valueName));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    // Without an application object the parser cannot name the program.
    const QString helpText =
        parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("calvento"));
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
        const QString error =
            parser.errorText().isEmpty()
                ? QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst())
                : parser.errorText();
        std::fprintf(stderr, "calvento: %s\n\n%s", qPrintable(error), qPrintable(helpText));
        return 1;
    }
    if (parser.isSet(help)) {
        std::fputs(qPrintable(helpText), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("calvento %s\n", CalventoVersion);
        return 0;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char *argv[])
{
    if (const std::optional<int> exitCode = answerCommandLine(argc, argv))
        return *exitCode;

    ClientApplication client(argc, argv);
    client.start();
    return client.exec();
}
