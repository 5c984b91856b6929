/*
 * Keeps one access key in the desktop keyring through QtKeychain, under a process-wide service
 * name guarded by a mutex and a fixed entry key. Each read, write or delete runs its keychain job
 * to the end in a local event loop before returning. A read or write that succeeds records the key
 * in m_lastKey, so writing that same key again returns at once. The first unreachable-keyring
 * answer sets m_available to false, after which reads yield an empty key and writes fail without
 * asking the keyring again.
 */
#include "keystore.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QMutex>
#include <QMutexLocker>

#include <qt6keychain/keychain.h>

namespace {

QMutex s_serviceLock;
QString s_serviceName = QStringLiteral("Calvento");
const QString s_entryKey = QStringLiteral("Login/big5");

// Runs a job to its end in a local loop; the job lives on the stack, so autodelete is off.
void runJob(QKeychain::Job &job)
{
    job.setAutoDelete(false);
    // With the fallback off, a missing keyring is reported as an error rather than the key being
    // stored somewhere else.
    job.setInsecureFallback(false);
    job.setKey(s_entryKey);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    // User input is held back while the loop waits, so no click or key press reaches the window
    // during a keyring call.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

bool isUnreachable(QKeychain::Error error)
{
    // A missing entry is an ordinary answer rather than a failure: a read then yields an empty key
    // and keeps the keyring available.
    return error != QKeychain::NoError && error != QKeychain::EntryNotFound;
}

} // namespace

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
    // The keychain job needs an event loop, which needs the application object; without it the
    // keyring is marked unavailable for the rest of the run.
    if (!QCoreApplication::instance()) {
        reportUnavailable(QStringLiteral("no application object"));
        return {};
    }
    QKeychain::ReadPasswordJob job(serviceName());
    runJob(job);
    if (isUnreachable(job.error())) {
        reportUnavailable(job.errorString());
        return {};
    }
    const QString key = job.error() == QKeychain::NoError ? job.textData() : QString();
    m_lastKey = key;
    return key;
}

bool KeyStore::writeKey(const QString &key)
{
    // This is checked before availability, so repeating the last key read or written returns true
    // even after the keyring has become unreachable.
    if (m_lastKey && *m_lastKey == key)
        return true;
    if (!m_available)
        return false;
    if (!QCoreApplication::instance()) {
        reportUnavailable(QStringLiteral("no application object"));
        return false;
    }
    QKeychain::Error error;
    QString errorString;
    // An empty key deletes the entry instead of writing empty text, and a later read then finds no
    // entry and yields an empty key.
    if (key.isEmpty()) {
        QKeychain::DeletePasswordJob job(serviceName());
        runJob(job);
        error = job.error();
        errorString = job.errorString();
    } else {
        QKeychain::WritePasswordJob job(serviceName());
        job.setTextData(key);
        runJob(job);
        error = job.error();
        errorString = job.errorString();
    }
    if (isUnreachable(error)) {
        reportUnavailable(errorString);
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
