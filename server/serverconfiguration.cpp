// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "serverconfiguration.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QStandardPaths>
#include <QUrlQuery>

namespace {

// toUInt rejects empty or non-numeric text, and values above 65535 are refused. 0 passes, meaning
// any free port.
bool readPort(const QCommandLineParser &parser, const QString &name, quint16 *port, QString *error)
{
    bool ok = false;
    const uint value = parser.value(name).toUInt(&ok);
    if (!ok || value > 65535) {
        *error = QStringLiteral("bad port for --%1").arg(name);
        return false;
    }
    *port = static_cast<quint16>(value);
    return true;
}

// The fault options in the form of the control endpoint's query, so that both are read alike.
QUrlQuery faultQuery(const QCommandLineParser &parser)
{
    // Values are percent-encoded so that characters such as & or = in a body text or a URL stay
    // within their own item of the query.
    QUrlQuery query;
    const QList<QPair<QString, QString>> valued = {{"fault-delay", "delay"},
                                                   {"fault-status", "status"},
                                                   {"fault-body", "body"},
                                                   {"fault-redirect", "redirect"},
                                                   {"fault-match", "match"}};
    for (const auto &option : valued) {
        if (parser.isSet(option.first)) {
            query.addQueryItem(option.second,
                               QString::fromUtf8(QUrl::toPercentEncoding(parser.value(option.first))));
        }
    }
    // Flags carry no value of their own and go in as "1".
    const QList<QPair<QString, QString>> flags = {{"fault-redirect-without-location", "noLocation"},
                                                  {"fault-cut", "cut"},
                                                  {"fault-drop", "drop"},
                                                  {"fault-reset", "reset"}};
    for (const auto &flag : flags) {
        if (parser.isSet(flag.first)) {
            query.addQueryItem(flag.second, "1");
        }
    }
    return query;
}

} // namespace

bool ServerConfiguration::fromArguments(const QCoreApplication &app, ServerConfiguration *configuration,
                                        QString *error)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("The Calvento demo bank: quotes, news, charts and logins for "
                       "the Calvento client, on loopback."));
    parser.addHelpOption();
    parser.addVersionOption();
    // The default data folder lies under the platform's generic data location, in a
    // calvento-demo-server subfolder.
    const QString defaultData = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                                    .filePath("calvento-demo-server");
    parser.addOptions({
        {"bind", "Address to listen on.", "address", "127.0.0.1"},
        {"public-port", "Public web host port (HTTP); 0 picks a free one.", "port", "18080"},
        {"quote-port", "Quote host port (HTTP).", "port", "18081"},
        {"quote-tls-port", "Quote host port (HTTPS).", "port", "18444"},
        {"secure-port", "Secure host port (HTTPS).", "port", "18443"},
        {"data", "Data folder: users, pages, keys, certificates, version message file.", "folder",
         defaultData},
        {"seed", "Seed of the generated market data.", "number", "20100512"},
        {"clock", "Start the bank's clock at this local time (ISO 8601), e.g. 2024-05-13T10:30:00.", "time"},
        {"ports-file", "Write the chosen authorities to this file (key=value lines).", "file"},
        {"control-token", "Enable /_control/faults?token=... to switch faults at run time.", "token"},
        {"log", "Log one line per request (path and status only) to stderr."},
        {"fault-delay", "Answer every request this many milliseconds late.", "ms"},
        {"fault-status", "Answer every request with this HTTP status.", "code"},
        {"fault-body", "Answer every request with 200 and this text instead.", "text"},
        {"fault-redirect", "Answer every request with 302 to this location.", "url"},
        {"fault-redirect-without-location", "Answer every request with 302 and no Location."},
        {"fault-cut", "Send only half of every answer body, then close the connection."},
        {"fault-drop", "Close the connection of every request without answering."},
        {"fault-reset", "Reset the connection of every request (TCP RST) without answering."},
        {"fault-match", "Apply the faults only to request targets containing this text.", "text"},
    });
    // process() ends the program itself for --help, --version or an unknown option. Everything
    // below runs only on an accepted command line.
    parser.process(app);

    BankOptions &bank = configuration->bank;
    // The data folder is made absolute against the current directory now, so a later change of
    // working directory does not move it.
    bank.dataFolder = QDir(parser.value("data")).absolutePath();
    bool ok = false;
    bank.seed = parser.value("seed").toULongLong(&ok);
    if (!ok) {
        *error = QStringLiteral("bad --seed");
        return false;
    }
    // The clock is stored as the offset in seconds from the present. A start one hour ahead gives
    // 3600. An ISO time without a zone is read as local time.
    if (parser.isSet("clock")) {
        const QDateTime start = QDateTime::fromString(parser.value("clock"), Qt::ISODate);
        if (!start.isValid()) {
            *error = QStringLiteral("bad --clock");
            return false;
        }
        bank.clockOffsetSeconds = QDateTime::currentDateTime().secsTo(start);
    }
    bank.controlToken = parser.value("control-token");
    bank.logRequests = parser.isSet("log");

    // The fault options are checked by the same parser as the control endpoint's query. A bad
    // value there stops startup with its message in error.
    if (!FaultSettings::fromQuery(faultQuery(parser), &configuration->faults, error)) {
        return false;
    }
    // The option order must match the order of ports[]: public, quote, quote-tls, secure.
    const char *portOptions[] = {"public-port", "quote-port", "quote-tls-port", "secure-port"};
    for (int i = 0; i < 4; ++i) {
        if (!readPort(parser, QLatin1String(portOptions[i]), &configuration->ports[i], error)) {
            return false;
        }
    }
    configuration->bind = parser.value("bind");
    // QHostAddress accepts only a literal address. A host name such as localhost gives a null
    // address and is rejected.
    configuration->address = QHostAddress(configuration->bind);
    if (configuration->address.isNull()) {
        *error = QStringLiteral("bad --bind address");
        return false;
    }
    // The flag is kept separately because the value is an empty string when the option is absent.
    configuration->writePortsFile = parser.isSet("ports-file");
    configuration->portsFile = parser.value("ports-file");
    return true;
}
