// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzzsupport.h"

#include "networkconfiguration.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

void discardMessage(QtMsgType type, const QMessageLogContext &, const QString &)
{
    if (type == QtFatalMsg)
        std::abort();
}

} // namespace

void FuzzSupport::initialize(int *argc, char ***argv)
{
    // Settings and stored lists go to a folder of this process, in memory where there is a tmpfs: the
    // settings are synced to disk at every login answer. The folder is removed when the run ends normally.
    const QString memory = QStringLiteral("/dev/shm");
    const QString parent = QFileInfo(memory).isWritable() ? memory : QDir::tempPath();
    static QTemporaryDir home(parent + QStringLiteral("/calvento-fuzz-XXXXXX"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath(QStringLiteral("cache"))));
    // The keyring is asked once, fails at once, and is left alone for the rest of the run.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/calvento-fuzz-bus");
    qunsetenv("DISPLAY");
    qputenv("QT_QPA_PLATFORM", "offscreen");

    qInstallMessageHandler(discardMessage);
    QLoggingCategory::setFilterRules(QStringLiteral("*=false"));

    // Qt keeps a reference to argc; libFuzzer's own flags are no business of Qt's.
    static int appArgc = 1;
    static char *appArgv[] = {(*argv)[0], nullptr};
    Q_UNUSED(argc);
    // Never destroyed: the library's singletons outlive main.
    new QCoreApplication(appArgc, appArgv);
    QCoreApplication::setOrganizationName(QStringLiteral("Calvento"));
    QCoreApplication::setApplicationName(QStringLiteral("Calvento"));

    // A request that a handler sends fails at once instead of going out: without network only this
    // machine is reached, so the hosts are put elsewhere.
    QSettings settings;
    for (const char *key :
         {"Servers/publicWebHost", "Servers/quoteHost", "Servers/quoteHostTls", "Servers/secureHost"})
        settings.setValue(QLatin1String(key), QStringLiteral("bank.invalid"));
    settings.sync();
    NetworkConfiguration::instance()->closeSession();
}

void FuzzSupport::flushDeferredDeletes()
{
    // Everything else posted is delivered too, so that the queue does not grow from input to input.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
