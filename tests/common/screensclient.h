// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

class DemoServer;
class FlickableListWidget;
class QTranslator;
class QWidget;
class ViewDispatcher;

// The whole client in the test process, talking to a demo bank: names the application (which places the
// settings file), points the settings at the bank before the store is first read, loads the English texts,
// opens the network session and shows the main window at the given size.
namespace ScreensClient {

// Without a server the client keeps its default hosts.
bool start(const DemoServer *server, const QSize &windowSize = QSize(800, 480));
ViewDispatcher *dispatcher();
QWidget *mainWindow();
QWidget *currentScreen();
template <typename T> T *current()
{
    return qobject_cast<T *>(currentScreen());
}
void resizeWindow(const QSize &size);

// A finger tap on a flickable list: press and lift in place; the click arrives once the list's synthetic
// events are processed.
void tap(QWidget *widget, const QPoint &position);
void tapRow(FlickableListWidget *list, int row);

} // namespace ScreensClient
