// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtMessageHandler>

// The process-wide log switch: a handler that drops every message (the shipped default) or one that
// appends "[LEVEL]text" lines to zivod-log.txt in the application's local data folder.
namespace Logging {

void installIgnoreAllLog();
void installFileLog();

void ignoreAllMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);
void fileMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);

// Each run's first line truncates the file; later lines are appended, one open, write, flush per line.
void appendToLogFile(const QString &text);

QString logFilePath();

} // namespace Logging

using Logging::appendToLogFile;
using Logging::installFileLog;
using Logging::installIgnoreAllLog;
