#include "calventoversion.h"
#include "demobank.h"
#include "httpserver.h"
#include "tlsidentity.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <QStandardPaths>
#include <cstdio>

namespace {

bool readPort(const QCommandLineParser &parser, const QString &name, quint16 *port)
{
    bool ok = false;
    const uint value = parser.value(name).toUInt(&ok);
    if (!ok || value > 65535) {
        std::fprintf(stderr, "calvento-demo-server: bad port for --%s\n", qPrintable(name));
        return false;
    }
    *port = static_cast<quint16>(value);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // Charts are painted with QtGui; no display is needed for that.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("calvento-demo-server"));
    QCoreApplication::setApplicationVersion(QLatin1String(CalventoVersion));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("The Calvento demo bank: quotes, news, charts and logins for "
                       "the Calvento client, on loopback."));
    parser.addHelpOption();
    parser.addVersionOption();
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
    parser.process(app);

    BankOptions options;
    options.dataFolder = QDir(parser.value("data")).absolutePath();
    bool ok = false;
    options.seed = parser.value("seed").toULongLong(&ok);
    if (!ok) {
        std::fprintf(stderr, "calvento-demo-server: bad --seed\n");
        return 2;
    }
    if (parser.isSet("clock")) {
        const QDateTime start = QDateTime::fromString(parser.value("clock"), Qt::ISODate);
        if (!start.isValid()) {
            std::fprintf(stderr, "calvento-demo-server: bad --clock\n");
            return 2;
        }
        options.clockOffsetSeconds = QDateTime::currentDateTime().secsTo(start);
    }
    options.controlToken = parser.value("control-token");
    options.logRequests = parser.isSet("log");

    QUrlQuery faultQuery;
    const QList<QPair<QString, QString>> faultOptions = {{"fault-delay", "delay"},
                                                         {"fault-status", "status"},
                                                         {"fault-body", "body"},
                                                         {"fault-redirect", "redirect"},
                                                         {"fault-match", "match"}};
    for (const auto &f : faultOptions) {
        if (parser.isSet(f.first)) {
            faultQuery.addQueryItem(f.second,
                                    QString::fromUtf8(QUrl::toPercentEncoding(parser.value(f.first))));
        }
    }
    if (parser.isSet("fault-redirect-without-location")) {
        faultQuery.addQueryItem("noLocation", "1");
    }
    if (parser.isSet("fault-cut")) {
        faultQuery.addQueryItem("cut", "1");
    }
    if (parser.isSet("fault-drop")) {
        faultQuery.addQueryItem("drop", "1");
    }
    if (parser.isSet("fault-reset")) {
        faultQuery.addQueryItem("reset", "1");
    }
    FaultSettings faults;
    QString error;
    if (!FaultSettings::fromQuery(faultQuery, &faults, &error)) {
        std::fprintf(stderr, "calvento-demo-server: %s\n", qPrintable(error));
        return 2;
    }

    quint16 ports[4];
    if (!readPort(parser, "public-port", &ports[0]) || !readPort(parser, "quote-port", &ports[1]) ||
        !readPort(parser, "quote-tls-port", &ports[2]) || !readPort(parser, "secure-port", &ports[3])) {
        return 2;
    }
    const QHostAddress address(parser.value("bind"));
    if (address.isNull()) {
        std::fprintf(stderr, "calvento-demo-server: bad --bind address\n");
        return 2;
    }

    DemoBank bank(options);
    if (!bank.initialise(&error)) {
        std::fprintf(stderr, "calvento-demo-server: %s\n", qPrintable(error));
        return 1;
    }
    bank.faults().set(faults);

    TlsIdentity identity(QDir(options.dataFolder).filePath("tls"));
    if (!identity.ensure({parser.value("bind")})) {
        std::fprintf(stderr, "calvento-demo-server: TLS setup failed: %s\n",
                     qPrintable(identity.errorString()));
        return 1;
    }

    HttpServer server([&bank](const HttpRequest &request) { return bank.handle(request); });
    server.setSslConfiguration(identity.configuration());
    const struct
    {
        HostRole role;
        bool tls;
        const char *name;
    } listeners[] = {{HostRole::PublicWeb, false, "public"},
                     {HostRole::Quote, false, "quote"},
                     {HostRole::QuoteTls, true, "quote-tls"},
                     {HostRole::Secure, true, "secure"}};
    QString host = address.toString();
    if (address.protocol() == QAbstractSocket::IPv6Protocol) {
        host = QLatin1Char('[') + host + QLatin1Char(']');
    }
    QStringList authorities;
    for (int i = 0; i < 4; ++i) {
        if (!server.listen(listeners[i].role, listeners[i].tls, address, ports[i])) {
            std::fprintf(stderr, "calvento-demo-server: cannot listen on %s:%u: %s\n", qPrintable(host),
                         ports[i], qPrintable(server.errorString()));
            return 1;
        }
        authorities.append(QStringLiteral("%1=%2:%3")
                               .arg(QLatin1String(listeners[i].name), host)
                               .arg(server.port(listeners[i].role)));
    }
    bank.setHostNames(host + QLatin1Char(':') + QString::number(server.port(HostRole::PublicWeb)),
                      host + QLatin1Char(':') + QString::number(server.port(HostRole::Quote)));
    authorities.append(QStringLiteral("ca=") + identity.caCertificatePath());

    if (parser.isSet("ports-file")) {
        QSaveFile file(parser.value("ports-file"));
        if (!file.open(QIODevice::WriteOnly) || file.write(authorities.join('\n').toUtf8() + '\n') < 0 ||
            !file.commit()) {
            std::fprintf(stderr, "calvento-demo-server: cannot write the ports file\n");
            return 1;
        }
    }
    std::printf("calvento-demo-server ready %s\n", qPrintable(authorities.join(' ')));
    std::fflush(stdout);

    return app.exec();
}
