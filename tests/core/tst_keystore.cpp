// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keystore.h"

#include <QCoreApplication>
#include <QProcess>
#include <QThread>
#include <QtTest>

namespace {

// In the child the session bus points nowhere, so no keyring can answer.
constexpr auto s_childMode = "CALVENTO_KEYSTORE_CHILD";

// Runs in the child process: the handler sends every warning to stderr with a "WARNING" prefix so
// the parent can count them, and the exit code is 0 only when both writes fail, the read is empty
// and the store reports itself unavailable.
int runWithoutKeyring()
{
    KeyStore store(QStringLiteral("no-keyring"));
    int warnings = 0;
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type == QtWarningMsg)
            fprintf(stderr, "WARNING %s\n", qPrintable(message));
    });
    // Two writes with different keys, so the parent can check that the warning comes once rather
    // than per write and that neither key is printed.
    const bool firstWrite = store.writeKey(QStringLiteral("secret-key-1"));
    const bool secondWrite = store.writeKey(QStringLiteral("secret-key-2"));
    const QString read = store.readKey();
    Q_UNUSED(warnings)
    return !firstWrite && !secondWrite && read.isEmpty() && !store.isAvailable() ? 0 : 1;
}

} // namespace

class TestKeyStore final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The process id keeps this run's keyring entries apart from any other run.
        KeyStore::setServiceName(
            QStringLiteral("calvento-tst-keystore-%1").arg(QCoreApplication::applicationPid()));
    }

    void roundTrip()
    {
        KeyStore writer(QStringLiteral("round-trip"));
        // A non-ASCII key must come back unchanged through a second store of the same name.
        QVERIFY(writer.writeKey(QStringLiteral("k3y-with-ümlaut")));
        QVERIFY(writer.isAvailable());
        QCOMPARE(KeyStore(QStringLiteral("round-trip")).readKey(), QStringLiteral("k3y-with-ümlaut"));
        // A different name reads nothing: each name holds its own key.
        QCOMPARE(KeyStore(QStringLiteral("another-profile")).readKey(), QString());

        // Writing an empty key succeeds and leaves nothing to read.
        QVERIFY(writer.writeKey(QString()));
        QCOMPARE(KeyStore(QStringLiteral("round-trip")).readKey(), QString());
    }

    void unchangedKeyIsNotWrittenAgain()
    {
        KeyStore first(QStringLiteral("unchanged"));
        QVERIFY(first.writeKey(QStringLiteral("same")));
        // A second store empties the keyring behind the first one's back.
        KeyStore other(QStringLiteral("unchanged"));
        QVERIFY(other.writeKey(QString()));
        // The first store believes the keyring still holds "same", so it does not ask it again.
        QVERIFY(first.writeKey(QStringLiteral("same")));
        QCOMPARE(KeyStore(QStringLiteral("unchanged")).readKey(), QString());
        // A different key does reach the keyring, so only an unchanged key is skipped.
        QVERIFY(first.writeKey(QStringLiteral("changed")));
        QCOMPARE(KeyStore(QStringLiteral("unchanged")).readKey(), QStringLiteral("changed"));
        // Leaves the keyring empty for this name.
        first.writeKey(QString());
    }

    void worksFromAnotherThread()
    {
        QString read;
        bool written = false;
        // The write, a read through a second store and the final clearing all run off the main
        // thread.
        QThread *thread = QThread::create([&] {
            KeyStore store(QStringLiteral("thread"));
            written = store.writeKey(QStringLiteral("from-thread"));
            read = KeyStore(QStringLiteral("thread")).readKey();
            store.writeKey(QString());
        });
        thread->start();
        // A hang in the keyring shows as a failed wait after a minute instead of a stuck test.
        QVERIFY(thread->wait(60000));
        delete thread;
        QVERIFY(written);
        QCOMPARE(read, QStringLiteral("from-thread"));
    }

    void withoutKeyringWarnsOnceAndNeverLogsTheKey()
    {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Makes main run runWithoutKeyring instead of the tests.
        environment.insert(QString::fromLatin1(s_childMode), QStringLiteral("1"));
        // A session bus path that does not exist, so no keyring can be reached.
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                           QStringLiteral("unix:path=/nonexistent/calvento-no-bus"));
        child.setProcessEnvironment(environment);
        // The test program itself, started again in child mode.
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(120000));
        const QString errors = QString::fromUtf8(child.readAllStandardError());
        // Exit code 0 means every check inside the child held.
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(errors.count(QStringLiteral("WARNING")), 1);
        QVERIFY(errors.contains(QStringLiteral("kept in memory only")));
        // Both keys begin with "secret-key", so this catches either of them in any log line.
        QVERIFY(!errors.contains(QStringLiteral("secret-key")));
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (qEnvironmentVariableIsSet(s_childMode))
        return runWithoutKeyring();
    TestKeyStore test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_keystore.moc"
