// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "demoserver.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>

#include <QUrlQuery>
#include <csignal>
#include <memory>
#include <sys/prctl.h>

#ifndef CALVENTO_DEMO_SERVER
// An empty name makes start() report the server as missing instead of failing to compile.
#define CALVENTO_DEMO_SERVER ""
#endif

DemoServer::DemoServer(const QStringList &extraArguments)
{
    // The constructor only warns on failure; callers check isRunning() and errorString().
    if (!start(extraArguments)) {
        qWarning("DemoServer: %s", qPrintable(m_error));
    }
}

DemoServer::~DemoServer()
{
    // SIGTERM first with 5 s to exit, then SIGKILL with another 5 s.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
}

bool DemoServer::start(const QStringList &extraArguments)
{
    const QString program = QStringLiteral(CALVENTO_DEMO_SERVER);
    if (program.isEmpty() || !QFile::exists(program)) {
        m_error = QStringLiteral("the demo server executable is missing: ") + program;
        return false;
    }
    if (!m_dataDir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    // A random 64-bit number written in base 36; it is given to the server here and sent back as
    // the "token" item of every setFault request.
    m_token = QString::number(QRandomGenerator::system()->generate64(), 36);
    // Port 0 lets the server pick free ports, which it reports on its ready line. A fixed seed is
    // passed along, and extraArguments come after these.
    QStringList arguments = {"--bind",          "127.0.0.1", "--public-port",    "0",
                             "--quote-port",    "0",         "--quote-tls-port", "0",
                             "--secure-port",   "0",         "--data",           m_dataDir.path(),
                             "--control-token", m_token,     "--seed",           "20100512"};
    arguments += extraArguments;
    m_process.setProgram(program);
    m_process.setArguments(arguments);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A test that crashes must not leave its bank running: the orphan would keep ctest's output pipe open.
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_process.start();
    if (!m_process.waitForStarted(10000)) {
        m_error = QStringLiteral("cannot start ") + program + QStringLiteral(": ") + m_process.errorString();
        return false;
    }
    // The first start makes the TLS certificates with openssl, which takes a moment.
    const QDeadlineTimer deadline(60000);
    QByteArray output;
    // Output is read until the first newline. If the server exits or 60 s pass first, whatever was
    // printed goes into the error.
    while (!output.contains('\n')) {
        if (m_process.state() == QProcess::NotRunning || deadline.hasExpired()) {
            m_error = QStringLiteral("the demo server did not get ready: ") + QString::fromLocal8Bit(output);
            return false;
        }
        m_process.waitForReadyRead(200);
        output += m_process.readAllStandardOutput();
    }
    const QString line = QString::fromUtf8(output.left(output.indexOf('\n')));
    static const QRegularExpression field(QStringLiteral("(public|quote|quote-tls|secure|ca)=(\\S+)"));
    const QStringList names = {"public", "quote", "quote-tls", "secure"};
    for (auto it = field.globalMatch(line); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(1) == QLatin1String("ca")) {
            m_caPath = m.captured(2);
        } else {
            m_ports[names.indexOf(m.captured(1))] =
                static_cast<quint16>(m.captured(2).section(':', -1).toUInt());
        }
    }
    // isRunning() needs all four ports and the CA path, so a ready line missing any field fails
    // here.
    if (!isRunning()) {
        m_error = QStringLiteral("unexpected ready line: ") + line;
        return false;
    }
    return true;
}

bool DemoServer::isRunning() const
{
    return m_process.state() == QProcess::Running && m_ports[0] && m_ports[1] && m_ports[2] && m_ports[3] &&
           !m_caPath.isEmpty();
}

QString DemoServer::authority(int i) const
{
    return QStringLiteral("127.0.0.1:") + QString::number(m_ports[i]);
}

QList<QSslCertificate> DemoServer::caCertificates() const
{
    return QSslCertificate::fromPath(m_caPath, QSsl::Pem);
}

QList<DemoServer::User> DemoServer::users()
{
    // Each path appears once, so user() finds at most one entry.
    return {
        {"premium1", "alpine12", "premium"},
        {"keyuser1", "glacier7", "key-endpoint"},
        {"demo", "demo", "direct"},
        {"level3.form", "matterhorn", "level3-html"},
        {"level3.table", "eiger", "level3-table"},
        {"confirm.once", "jungfrau", "confirm-once"},
        {"locked.user", "locked", "locked"},
        {"no.account", "noaccount", "holders-only"},
        {"expired.pw", "expired", "red-error"},
    };
}

DemoServer::User DemoServer::user(const QString &path)
{
    for (const User &u : users()) {
        if (u.path == path) {
            return u;
        }
    }
    // An unknown path gives a User whose fields are all empty.
    return {};
}

// "c7" gives column 2 and row 7, and "j10" gives column 9 and row 10. The card line whose first
// field is the row and that has 11 fields yields field column + 1. A missing card, a short or
// out-of-range cell, or a missing row gives an empty string.
QString DemoServer::level3Code(const QString &user, const QString &cell) const
{
    QFile card(
        QDir(m_dataDir.path()).filePath(QStringLiteral("accounts/cards/") + user + QStringLiteral(".txt")));
    if (!card.open(QIODevice::ReadOnly) || cell.size() < 2) {
        return {};
    }
    const int column = cell[0].toLower().unicode() - 'a';
    const int row = cell.mid(1).toInt();
    if (column < 0 || column > 9 || row < 1 || row > 10) {
        return {};
    }
    // Rows start with their number; the grid follows, one code per column.
    for (const QByteArray &raw : card.readAll().split('\n')) {
        const QList<QByteArray> f = raw.simplified().split(' ');
        if (f.size() == 11 && f[0].toInt() == row) {
            return QString::fromLatin1(f[column + 1]);
        }
    }
    return {};
}

bool DemoServer::setFault(const Fault &fault)
{
    // Every field of fault is sent, defaults included, so one call replaces all switches;
    // clearFaults() sends only defaults.
    if (!isRunning()) {
        return false;
    }
    QUrlQuery query;
    query.addQueryItem("token", m_token);
    query.addQueryItem("delay", QString::number(fault.delayMs));
    query.addQueryItem("status", QString::number(fault.status));
    query.addQueryItem("body", QString::fromLatin1(QUrl::toPercentEncoding(fault.body)));
    query.addQueryItem("times", QString::number(fault.times));
    query.addQueryItem("redirect", QString::fromUtf8(QUrl::toPercentEncoding(fault.redirect)));
    query.addQueryItem("match", QString::fromUtf8(QUrl::toPercentEncoding(fault.match)));
    query.addQueryItem("noLocation", fault.redirectWithoutLocation ? "1" : "0");
    query.addQueryItem("cut", fault.cut ? "1" : "0");
    query.addQueryItem("drop", fault.drop ? "1" : "0");
    query.addQueryItem("reset", fault.reset ? "1" : "0");
    // A blocking exchange: the test thread may have no event loop running.
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), m_ports[0]);
    if (!socket.waitForConnected(5000)) {
        return false;
    }
    socket.write("GET /_control/faults?" + query.query(QUrl::FullyEncoded).toLatin1() +
                 " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    QByteArray answer;
    while (socket.waitForReadyRead(5000)) {
        answer += socket.readAll();
    }
    answer += socket.readAll();
    return answer.startsWith("HTTP/1.1 200");
}

void DemoServer::configure(QSettings &settings) const
{
    settings.beginGroup(QStringLiteral("Servers"));
    settings.setValue(QStringLiteral("publicWebHost"), publicWebHost());
    settings.setValue(QStringLiteral("quoteHost"), quoteHost());
    settings.setValue(QStringLiteral("quoteHostTls"), quoteHostTls());
    settings.setValue(QStringLiteral("secureHost"), secureHost());
    settings.setValue(QStringLiteral("caCertificates"), caCertificatePath());
    settings.endGroup();
    // sync() writes the values to storage now, so another process reading the file sees them.
    settings.sync();
}

void DemoServer::writeClientSettings(const QString &iniPath) const
{
    // Creates the folder that holds iniPath first.
    QDir().mkpath(QFileInfo(iniPath).absolutePath());
    QSettings settings(iniPath, QSettings::IniFormat);
    configure(settings);
}

QString DemoServer::fetchAccessKey() const
{
    const User account = user(QStringLiteral("key-endpoint"));
    QNetworkAccessManager manager;
    // The demo CA is added to the default trust so the server's certificate verifies, and the
    // key-endpoint user goes in as Basic authorization.
    QNetworkRequest request(QUrl(QStringLiteral("https://%1/mobile/Big5.action").arg(quoteHostTls())));
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificates(caCertificates());
    request.setSslConfiguration(tls);
    request.setRawHeader("Authorization",
                         "Basic " + (account.name + QLatin1Char(':') + account.password).toUtf8().toBase64());
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    // QSignalSpy::wait runs an event loop for up to 10 s. On timeout or network error the result
    // is empty, and unique_ptr deletes the reply on every return.
    if (!finished.wait(10000) || reply->error() != QNetworkReply::NoError)
        return {};
    return QString::fromLatin1(reply->readAll()).trimmed();
}
