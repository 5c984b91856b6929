// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calventoversion.h"
#include "demobank.h"
#include "httpserver.h"
#include "serverconfiguration.h"
#include "tlsidentity.h"

#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char *argv[])
{
    // Charts are painted with QtGui; no display is needed for that.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // Set only when the variable is unset, so a platform chosen in the environment still wins;
        // it has to happen before QGuiApplication is constructed, because that constructor loads
        // the platform.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("calvento-demo-server"));
    QCoreApplication::setApplicationVersion(QLatin1String(CalventoVersion));

    ServerConfiguration configuration;
    QString error;
    // Argument errors exit with status 2, while every later startup failure exits with status 1.
    if (!ServerConfiguration::fromArguments(app, &configuration, &error)) {
        std::fprintf(stderr, "calvento-demo-server: %s\n", qPrintable(error));
        return 2;
    }
    const BankOptions &options = configuration.bank;
    const QHostAddress &address = configuration.address;
    const quint16 *ports = configuration.ports;

    DemoBank bank(options);
    if (!bank.initialise(&error)) {
        std::fprintf(stderr, "calvento-demo-server: %s\n", qPrintable(error));
        return 1;
    }
    bank.faults().set(configuration.faults);

    TlsIdentity identity(QDir(options.dataFolder).filePath("tls"));
    if (!identity.ensure({configuration.bind})) {
        std::fprintf(stderr, "calvento-demo-server: TLS setup failed: %s\n",
                     qPrintable(identity.errorString()));
        return 1;
    }

    // The handler holds the bank by reference; bank is declared before server in the same scope,
    // so it is destroyed after the server and outlives every request.
    HttpServer server([&bank](const HttpRequest &request) { return bank.handle(request); });
    // Set before any listen call, so the two TLS listeners start with the identity's certificate.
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
    // An IPv6 address such as ::1 becomes [::1], so "host:port" strings like "[::1]:8080" stay
    // parseable.
    if (address.protocol() == QAbstractSocket::IPv6Protocol) {
        host = QLatin1Char('[') + host + QLatin1Char(']');
    }
    QStringList authorities;
    // The loop index also selects configuration.ports, so the ports array must follow the order of
    // the listeners table.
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
    // Appended after the loop, so the CA path is always the last entry.
    authorities.append(QStringLiteral("ca=") + identity.caCertificatePath());

    if (configuration.writePortsFile) {
        // QSaveFile writes to a temporary file and replaces the target only on commit, so a reader
        // never sees a half-written ports file.
        QSaveFile file(configuration.portsFile);
        if (!file.open(QIODevice::WriteOnly) || file.write(authorities.join('\n').toUtf8() + '\n') < 0 ||
            !file.commit()) {
            std::fprintf(stderr, "calvento-demo-server: cannot write the ports file\n");
            return 1;
        }
    }
    // One line with the same entries separated by spaces; it is flushed because stdout is buffered
    // when piped to a waiting reader.
    std::printf("calvento-demo-server ready %s\n", qPrintable(authorities.join(' ')));
    std::fflush(stdout);

    return app.exec();
}
