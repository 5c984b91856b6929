// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tlsidentity.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QRandomGenerator>
#include <QSslCertificate>
#include <QSslKey>

TlsIdentity::TlsIdentity(const QString &folder) : m_folder(folder)
{
}

QString TlsIdentity::caCertificatePath() const
{
    return QDir(m_folder).filePath(QStringLiteral("ca.pem"));
}

QSslConfiguration TlsIdentity::configuration() const
{
    return m_configuration;
}

// The configuration is only ever set by load. After generating, the new files are read back rather
// than used directly, so both paths go through the same checks.
bool TlsIdentity::ensure(const QStringList &extraAddresses)
{
    if (load()) {
        return true;
    }
    return generate(extraAddresses) && load();
}

bool TlsIdentity::load()
{
    const QDir dir(m_folder);
    QFile certFile(dir.filePath(QStringLiteral("server.pem")));
    QFile keyFile(dir.filePath(QStringLiteral("server.key")));
    // ca.pem is not read here, but its absence still counts as a failed load, which leads to a
    // full regeneration.
    if (!QFile::exists(caCertificatePath()) || !certFile.open(QIODevice::ReadOnly) ||
        !keyFile.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QList<QSslCertificate> chain = QSslCertificate::fromData(certFile.readAll(), QSsl::Pem);
    // The key is read as an EC key, the kind generate creates. A key of another kind loads as null
    // and forces new files.
    const QSslKey key(keyFile.readAll(), QSsl::Ec, QSsl::Pem);
    // A certificate that expires within a day is treated as missing. The server certificate is
    // issued for 825 days, so this causes a regeneration about every 825 days.
    if (chain.isEmpty() || key.isNull() ||
        chain.first().expiryDate() < QDateTime::currentDateTime().addDays(1)) {
        return false;
    }
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(chain.first());
    configuration.setPrivateKey(key);
    // Clients are not asked for a certificate of their own.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_configuration = configuration;
    return true;
}

bool TlsIdentity::runOpenssl(const QStringList &arguments)
{
    QProcess process;
    // openssl runs in the data folder so that the bare file names in its arguments refer to files
    // there.
    process.setWorkingDirectory(m_folder);
    process.start(QStringLiteral("openssl"), arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        m_error =
            QStringLiteral("openssl %1 failed: %2")
                .arg(arguments.value(0), QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
        // When the program could not be started at all, this message replaces the one built from
        // its error output.
        if (process.error() == QProcess::FailedToStart) {
            m_error = QStringLiteral("the openssl command is not installed");
        }
        return false;
    }
    return true;
}

bool TlsIdentity::generate(const QStringList &extraAddresses)
{
    QDir().mkpath(m_folder);
    // The folder is opened to its owner only, before any key is written into it.
    QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Loopback is always listed. Extra addresses that do not parse become DNS names. Loopback and
    // wildcard addresses are skipped, because loopback is already named and a wildcard is not an
    // address a client connects to.
    QStringList names = {QStringLiteral("IP:127.0.0.1"), QStringLiteral("DNS:localhost")};
    for (const QString &address : extraAddresses) {
        const QHostAddress host(address);
        if (host.isNull()) {
            names.append(QStringLiteral("DNS:") + address);
        } else if (host != QHostAddress(QHostAddress::LocalHost) &&
                   host != QHostAddress(QHostAddress::AnyIPv4) && host != QHostAddress(QHostAddress::Any) &&
                   host != QHostAddress(QHostAddress::AnyIPv6)) {
            names.append(QStringLiteral("IP:") + host.toString());
        }
    }
    QFile ext(QDir(m_folder).filePath(QStringLiteral("server.ext")));
    if (!ext.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        m_error = ext.errorString();
        return false;
    }
    // The extension file is used only by the final signing step, through -extfile.
    ext.write("basicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature,keyEncipherment\n"
              "extendedKeyUsage=serverAuth\nsubjectAltName=" +
              names.join(QLatin1Char(',')).toLatin1() + "\n");
    ext.close();

    const QString ec = QStringLiteral("ec_paramgen_curve:prime256v1");
    // The shift clears the top two bits, so the serial is a positive number.
    const QString serial = QString::number(QRandomGenerator::system()->generate64() >> 2);
    // The && chain stops at the first failed step. The CA is issued for 3650 days and the server
    // certificate for 825.
    const bool ok =
        runOpenssl({"req",     "-x509",
                    "-new",    "-newkey",
                    "ec",      "-pkeyopt",
                    ec,        "-nodes",
                    "-keyout", "ca.key",
                    "-out",    "ca.pem",
                    "-days",   "3650",
                    "-subj",   "/O=Calvento Demo Bank/CN=Calvento Demo Bank Root CA",
                    "-addext", "basicConstraints=critical,CA:TRUE",
                    "-addext", "keyUsage=critical,keyCertSign,cRLSign"}) &&
        runOpenssl({"req", "-new", "-newkey", "ec", "-pkeyopt", ec, "-nodes", "-keyout", "server.key", "-out",
                    "server.csr", "-subj", "/O=Calvento Demo Bank/CN=localhost"}) &&
        runOpenssl({"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-set_serial",
                    serial, "-days", "825", "-sha256", "-extfile", "server.ext", "-out", "server.pem"});
    const QDir dir(m_folder);
    // The CA key, the request and the extension file are removed whether or not signing succeeded.
    // After a partial failure the next load finds files missing and generates again.
    QFile::remove(dir.filePath(QStringLiteral("ca.key")));
    QFile::remove(dir.filePath(QStringLiteral("server.csr")));
    QFile::remove(dir.filePath(QStringLiteral("server.ext")));
    // The server key is made readable and writable by its owner only.
    QFile::setPermissions(dir.filePath(QStringLiteral("server.key")), QFile::ReadOwner | QFile::WriteOwner);
    return ok;
}
