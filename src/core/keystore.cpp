// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keystore.h"

#include "threadsanitizer.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMutex>
#include <QMutexLocker>
#include <QSemaphore>
#include <QThread>

#include <qt6keychain/keychain.h>

#include <memory>

namespace {

QMutex s_serviceLock;
QString s_serviceName = QStringLiteral("Calvento");

// Every keyring job runs in one thread of its own. The keychain library queues its jobs on an object that
// lives in the thread of the first job and finishes each job there, so a caller that blocks (the refresh
// thread holding the settings lock, the GUI thread waiting for that lock) must never be that thread.
QMutex s_workerLock;
QThread *s_workerThread = nullptr;
QObject *s_workerContext = nullptr;

void stopWorker()
{
    QMutexLocker locker(&s_workerLock);
    if (!s_workerThread)
        return;
    s_workerThread->quit();
    s_workerThread->wait();
    delete s_workerThread;
    s_workerThread = nullptr;
    s_workerContext = nullptr;
}

QObject *workerContext()
{
    QMutexLocker locker(&s_workerLock);
    if (!s_workerThread) {
        s_workerThread = new QThread;
        s_workerThread->setObjectName(QStringLiteral("keyring"));
        s_workerContext = new QObject;
        s_workerContext->moveToThread(s_workerThread);
        QObject::connect(s_workerThread, &QThread::finished, s_workerContext, &QObject::deleteLater);
        s_workerThread->start();
        qAddPostRoutine(stopWorker);
    }
    return s_workerContext;
}

enum class Operation { Read, Write, Delete };

struct Outcome
{
    QSemaphore done;
    QKeychain::Error error = QKeychain::OtherError;
    QString errorString = QStringLiteral("the keyring did not answer");
    QString text;
};

// Long enough for a keyring daemon that is being started by D-Bus activation.
constexpr int s_jobTimeoutMs = 60000;

std::shared_ptr<Outcome> runJob(Operation operation, const QString &account, const QString &data)
{
    auto outcome = std::make_shared<Outcome>();
    const QString service = KeyStore::serviceName();
    QMetaObject::invokeMethod(workerContext(), [=] {
        QKeychain::Job *job = nullptr;
        switch (operation) {
        case Operation::Read:
            job = new QKeychain::ReadPasswordJob(service);
            break;
        case Operation::Write: {
            auto *write = new QKeychain::WritePasswordJob(service);
            write->setTextData(data);
            job = write;
            break;
        }
        case Operation::Delete:
            job = new QKeychain::DeletePasswordJob(service);
            break;
        }
        job->setInsecureFallback(false);
        job->setKey(account);
        QObject::connect(job, &QKeychain::Job::finished, job, [outcome](QKeychain::Job *finished) {
            outcome->error = finished->error();
            outcome->errorString = finished->errorString();
            if (auto *read = qobject_cast<QKeychain::ReadPasswordJob *>(finished))
                outcome->text = read->textData();
            // The semaphore is Qt's; the sanitizer needs the hand-over spelled out.
            announceHandOver(outcome.get());
            outcome->done.release();
        });
        job->start();
    });
    if (!outcome->done.tryAcquire(1, s_jobTimeoutMs)) {
        auto timedOut = std::make_shared<Outcome>();
        return timedOut;
    }
    acceptHandOver(outcome.get());
    return outcome;
}

bool isUnreachable(QKeychain::Error error)
{
    return error != QKeychain::NoError && error != QKeychain::EntryNotFound;
}

} // namespace

KeyStore::KeyStore(const QString &account) : m_account(QStringLiteral("Login/big5 ") + account)
{
}

void KeyStore::setServiceName(const QString &name)
{
    QMutexLocker locker(&s_serviceLock);
    s_serviceName = name;
}

QString KeyStore::serviceName()
{
    QMutexLocker locker(&s_serviceLock);
    return s_serviceName;
}

QString KeyStore::readKey()
{
    if (!m_available)
        return {};
    if (!QCoreApplication::instance()) {
        reportUnavailable(QStringLiteral("no application object"));
        return {};
    }
    const auto outcome = runJob(Operation::Read, m_account, QString());
    if (isUnreachable(outcome->error)) {
        reportUnavailable(outcome->errorString);
        return {};
    }
    const QString key = outcome->error == QKeychain::NoError ? outcome->text : QString();
    m_lastKey = key;
    return key;
}

bool KeyStore::writeKey(const QString &key)
{
    if (m_lastKey && *m_lastKey == key)
        return true;
    if (!m_available)
        return false;
    if (!QCoreApplication::instance()) {
        reportUnavailable(QStringLiteral("no application object"));
        return false;
    }
    const auto outcome = key.isEmpty() ? runJob(Operation::Delete, m_account, QString())
                                       : runJob(Operation::Write, m_account, key);
    if (isUnreachable(outcome->error)) {
        reportUnavailable(outcome->errorString);
        return false;
    }
    m_lastKey = key;
    return true;
}

// Once the keyring failed it is not asked again in this run: a missing daemon can take long to answer.
void KeyStore::reportUnavailable(const QString &reason)
{
    m_available = false;
    if (m_warned)
        return;
    m_warned = true;
    qWarning() << "[KeyStore] : keyring not reachable, the access key is kept in memory only:" << reason;
}
