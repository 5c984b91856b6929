// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screensclient.h"

#include "clientapplication.h"
#include "cvwidget.h"
#include "demoserver.h"
#include "flickablelistwidget.h"
#include "networkconfiguration.h"
#include "translation.h"
#include "viewdispatcher.h"

#include <QApplication>
#include <QLocale>
#include <QSettings>
#include <QTest>
#include <QTranslator>

namespace ScreensClient {

// Starts the real client in the test process and offers thin accessors and taps over the
// dispatcher singleton. start() must run first: it sets the organisation and application names,
// which fix where QSettings keeps its file, then writes the server's keys into that store and
// syncs it. After that it installs the English translations, connects the screens, opens the
// network session and shows the main window. The other functions reach that window through
// ViewDispatcher::instance().
bool start(const DemoServer *server, const QSize &windowSize)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Calvento"));
    QCoreApplication::setApplicationName(QStringLiteral("Calvento"));
    {
        QSettings settings;
        if (server)
            server->configure(settings);
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return false;
    }
    // Static, so the translators outlive this call while they are installed in the application.
    static QTranslator qtTranslator;
    static QTranslator appTranslator;
    if (!Translation::installTranslations(qApp, &qtTranslator, &appTranslator,
                                          QLocale(QStringLiteral("en_US"))))
        return false;
    qApp->setStyleSheet(CVWidget::applicationStyleSheet());

    ViewDispatcher *viewDispatcher = ClientApplication::connectScreens();
    NetworkConfiguration::instance()->openSession();
    viewDispatcher->mainWindow()->resize(windowSize);
    viewDispatcher->mainWindow()->show();
    return QTest::qWaitForWindowExposed(viewDispatcher->mainWindow());
}

ViewDispatcher *dispatcher()
{
    return ViewDispatcher::instance();
}

QWidget *mainWindow()
{
    return ViewDispatcher::instance()->mainWindow();
}

QWidget *currentScreen()
{
    return ViewDispatcher::instance()->currentWidget();
}

void resizeWindow(const QSize &size)
{
    ViewDispatcher::instance()->mainWindow()->resize(size);
    QCoreApplication::processEvents();
}

void tap(QWidget *widget, const QPoint &position)
{
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, position);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, position);
    QCoreApplication::processEvents();
    // Processed a second time so that events posted while handling the first round are also
    // delivered before returning.
    QCoreApplication::processEvents();
}

void tapRow(FlickableListWidget *list, int row)
{
    // Row centre in widget coordinates: row 3 with a row height of 40 and an offset of 50 gives
    // 3*40 - 50 + 20 = 90.
    const int y = row * list->rowHeight() - list->offset() + list->rowHeight() / 2;
    tap(list, QPoint(list->width() / 2, y));
}

} // namespace ScreensClient
