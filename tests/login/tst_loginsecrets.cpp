// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "credentialholder.h"
#include "cvserverlogin.h"
#include "demoserver.h"
#include "level3controller.h"
#include "logging.h"
#include "loginvc.h"
#include "settings.h"

#include <QFile>
#include <QSettings>
#include <QtTest>

#include <memory>

// Runs whole logins, and logins that get malformed answers, with the file log handler installed and then
// reads the log file: no secret of the login may be in it, whatever the level.
class TestLoginSecrets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void nothingSecretIsLogged();

private:
    bool waitFor(QSignalSpy &spy);

    std::unique_ptr<DemoServer> m_server;
};

void TestLoginSecrets::initTestCase()
{
    m_server = std::make_unique<DemoServer>();
    QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
    QSettings file(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Calvento"),
                   QStringLiteral("Calvento"));
    m_server->configure(file);
    file.sync();
    installFileLog();
}

void TestLoginSecrets::cleanupTestCase()
{
    installIgnoreAllLog();
}

bool TestLoginSecrets::waitFor(QSignalSpy &spy)
{
    return !spy.isEmpty() || spy.wait(20000);
}

void TestLoginSecrets::nothingSecretIsLogged()
{
    LoginVC *controller = LoginVC::instance();
    CredentialHolder *holder = CredentialHolder::instance();
    QStringList secrets;

    // Level 3 with a wrong code first, so that a retry page and both codes pass through.
    const DemoServer::User level3 = DemoServer::user(QStringLiteral("level3-html"));
    QSignalSpy asked(controller, &LoginVC::signalLoginControllerDidAskForLevel3);
    QSignalSpy failed(controller, &LoginVC::signalLoginControllerDidLoginFail);
    QSignalSpy succeeded(controller, &LoginVC::signalLoginControllerDidLoginWithSuccess);
    controller->login(level3.name, level3.password);
    QVERIFY(waitFor(asked));
    secrets << holder->rec() << holder->rse() << holder->rqu();
    const QString wrongCode = QStringLiteral("W7r0ng");
    Level3Controller::instance()->submitCode(wrongCode, controller);
    QVERIFY(waitFor(failed));
    const QString code = m_server->level3Code(level3.name, holder->code());
    QVERIFY(!code.isEmpty());
    secrets << holder->rec() << holder->rse() << holder->rqu() << code << wrongCode;
    Level3Controller::instance()->submitCode(code, controller);
    QVERIFY(waitFor(succeeded));
    const QString level3Key = holder->big5();
    QVERIFY(!level3Key.isEmpty());
    secrets << level3.password << level3Key;
    Settings::instance()->saveAll();

    // Then a login through the password confirmation, and a logout that carries basic authentication.
    succeeded.clear();
    const DemoServer::User confirm = DemoServer::user(QStringLiteral("confirm-once"));
    controller->login(confirm.name, confirm.password);
    QVERIFY(waitFor(succeeded));
    secrets << confirm.password << holder->big5();
    const auto finishedRequests = [] {
        QFile log(Logging::logFilePath());
        return log.open(QIODevice::ReadOnly) ? log.readAll().count("RequestSender::finishRequest") : -1;
    };
    const qsizetype before = finishedRequests();
    CVServerLogin::instance()->logout();
    QTRY_COMPARE_WITH_TIMEOUT(finishedRequests(), before + 1, 20000);

    // Malformed answers: a level-3 table whose data line lacks a field, and a msg answer without its lines.
    const DemoServer::User direct = DemoServer::user(QStringLiteral("direct"));
    const QString tableRec = QStringLiteral("Rec7d2f9e41");
    const QString tableRqu = QStringLiteral("Rqu5b8c03aa");
    const QString messageText = QStringLiteral("Locked until 4f9a2c");
    DemoServer::Fault fault;
    fault.match = QStringLiteral("Big5.action");
    fault.times = 1;
    fault.body =
        QStringLiteral("code|rec|rqu|rse\nj10|") + tableRec + QLatin1Char('|') + tableRqu + QLatin1Char('\n');
    QVERIFY(m_server->setFault(fault));
    asked.clear();
    controller->login(direct.name, direct.password);
    QVERIFY(waitFor(asked));
    fault.body = QStringLiteral("msg\n") + messageText;
    QVERIFY(m_server->setFault(fault));
    failed.clear();
    controller->login(direct.name, direct.password);
    QVERIFY(waitFor(failed));
    secrets << tableRec << tableRqu << messageText;

    for (const auto *user : {&level3, &confirm})
        secrets << QString::fromLatin1((user->name + QLatin1Char(':') + user->password).toUtf8().toBase64());
    // Texts only the bank's login answers contain.
    secrets << QStringLiteral("Additional security check") << QStringLiteral("Please confirm your password")
            << QStringLiteral("returnUrlId");

    QFile log(Logging::logFilePath());
    QVERIFY2(log.open(QIODevice::ReadOnly), qPrintable(log.fileName()));
    const QString text = QString::fromUtf8(log.readAll());
    QVERIFY2(text.contains(QLatin1String("LOGIN SUCCESSS !!!")), "the file handler wrote nothing");
    for (const QString &secret : std::as_const(secrets)) {
        QVERIFY(!secret.isEmpty());
        QVERIFY2(!text.contains(secret), qPrintable(QStringLiteral("logged: ") + secret));
    }
}

QTEST_MAIN(TestLoginSecrets)
#include "tst_loginsecrets.moc"
