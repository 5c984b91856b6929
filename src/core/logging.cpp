// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>

#include <cstdio>

namespace {

QMutex s_fileLock;
bool s_firstWrite = true;
QtMessageHandler s_previousHandler = nullptr;

// Qt aborts after a fatal message: it is the only word the user gets of why the client did not start (no
// display, for one), so it is said on the terminal whatever the log does.
void sayFatal(QtMsgType type, const QString &message)
{
    if (type != QtFatalMsg)
        return;
    std::fprintf(stderr, "calvento: %s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace

namespace Logging {

QString logFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
           QStringLiteral("/zivod-log.txt");
}

void installIgnoreAllLog()
{
    qDebug("IgnoreAllLog");
    s_previousHandler = qInstallMessageHandler(ignoreAllMessageHandler);
}

void installFileLog()
{
    qDebug() << "Debug message is log to file " << logFilePath();
    s_previousHandler = qInstallMessageHandler(fileMessageHandler);
}

void ignoreAllMessageHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    sayFatal(type, message);
}

void fileMessageHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    sayFatal(type, message);
    QString level;
    switch (type) {
    case QtDebugMsg:
        level = QStringLiteral("DEBUG");
        break;
    case QtWarningMsg:
        level = QStringLiteral("WARNING");
        break;
    case QtCriticalMsg:
        level = QStringLiteral("CRITICAL");
        break;
    case QtFatalMsg:
        level = QStringLiteral("FATAL");
        break;
    case QtInfoMsg:
        level = QStringLiteral("INFO");
        break;
    }
    const QString line = QStringLiteral("[%1]%2\n").arg(level, message);
    // Warnings are formatted but never written, so Qt's own chatter stays out of the file.
    if (type == QtWarningMsg)
        return;
    appendToLogFile(line);
}

void appendToLogFile(const QString &text)
{
    QMutexLocker locker(&s_fileLock);
    const QString path = logFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Text;
    if (s_firstWrite) {
        mode |= QIODevice::Truncate;
        s_firstWrite = false;
    } else {
        mode |= QIODevice::Append;
    }
    if (!file.open(mode))
        return;
    file.write(text.toUtf8());
    file.flush();
}

} // namespace Logging
