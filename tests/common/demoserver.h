// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QProcess>
#include <QSslCertificate>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class QSettings;

// Runs the real demo bank (calvento-demo-server) for a test: free loopback ports, a private data folder,
// stopped in the destructor.
//
//     DemoServer server;
//     QVERIFY2(server.isRunning(), qPrintable(server.errorString()));
//     server.writeClientSettings(settingsFile);          // Servers/* keys of the client, CA included
//     server.setFault({.status = 503, .match = "Quote.action"});
//     ...
//     server.clearFaults();
//
// Users (see users()): each exercises one path of the login; level-3 card codes come from level3Code().
// Without a valid big5 cookie on the quote host, prices are 15 minutes old.
class DemoServer final
{
public:
    struct User
    {
        QString name;
        QString password;
        QString path; // premium, key-endpoint, direct, level3-html, level3-table, confirm-once, locked,
                      // holders-only, red-error
    };

    // Switches that spoil answers; all off by default. `match` limits them to request targets containing it,
    // `times` to that many requests (0: until cleared).
    struct Fault
    {
        int delayMs = 0;
        int status = 0;
        QString body{}; // answer 200 with this text (sent as Latin-1)
        QString redirect{};
        bool redirectWithoutLocation = false;
        bool cut = false;
        bool drop = false;  // close the connection without any answer
        bool reset = false; // reset the connection (RST) without any answer
        QString match;
        int times = 0;
    };

    // extraArguments go to the server as they are (for example {"--clock", "2024-05-13T10:30:00"}).
    explicit DemoServer(const QStringList &extraArguments = {});
    ~DemoServer();
    DemoServer(const DemoServer &) = delete;
    DemoServer &operator=(const DemoServer &) = delete;

    bool isRunning() const;
    QString errorString() const { return m_error; }

    quint16 publicWebPort() const { return m_ports[0]; }
    quint16 quotePort() const { return m_ports[1]; }
    quint16 quoteTlsPort() const { return m_ports[2]; }
    quint16 securePort() const { return m_ports[3]; }
    // Authorities, "127.0.0.1:port", as the client's Servers settings take them.
    QString publicWebHost() const { return authority(0); }
    QString quoteHost() const { return authority(1); }
    QString quoteHostTls() const { return authority(2); }
    QString secureHost() const { return authority(3); }

    QString caCertificatePath() const { return m_caPath; }
    QList<QSslCertificate> caCertificates() const;
    QString dataPath() const { return m_dataDir.path(); }
    static QList<User> users();
    static User user(const QString &path);
    // The code printed in `cell` ("a1" to "j10") of a level-3 user's card.
    QString level3Code(const QString &user, const QString &cell) const;
    // An access key from the key endpoint for the "key-endpoint" user, as a login would get it; empty on
    // failure.
    QString fetchAccessKey() const;

    bool setFault(const Fault &fault);
    bool clearFaults() { return setFault(Fault()); }

    // Writes the Servers group (publicWebHost, quoteHost, quoteHostTls, secureHost, caCertificates).
    void configure(QSettings &settings) const;
    void writeClientSettings(const QString &iniPath) const;
    void configureClient(QSettings &settings) const { configure(settings); }
    void configureClient(const QString &iniPath) const { writeClientSettings(iniPath); }

private:
    bool start(const QStringList &extraArguments);
    QString authority(int i) const;

    QTemporaryDir m_dataDir;
    QProcess m_process;
    quint16 m_ports[4] = {0, 0, 0, 0};
    QString m_caPath;
    QString m_token;
    QString m_error;
};
