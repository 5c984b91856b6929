// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clientapplication.h"

#include "alertcenter.h"
#include "alertnotifier.h"
#include "alertstore.h"
#include "cvwidget.h"
#include "guicontroller.h"
#include "logging.h"
#include "networkconfiguration.h"
#include "networkcontroller.h"
#include "requestsender.h"
#include "translation.h"
#include "viewdispatcher.h"

#include <QApplication>
#include <QDebug>
#include <QIcon>
#include <QLocale>
#include <QThread>
#include <QTime>
#include <QTranslator>
#include <QtPlugin>

// Our artwork is PNG; see PngArtworkPlugin for the plugins this spares the start-up.
Q_IMPORT_PLUGIN(PngArtworkPlugin)

ClientApplication::ClientApplication(int &argc, char **argv)
{
    installIgnoreAllLog();
    qDebug() << "==START Date:" << QTime::currentTime().toString()
             << ".Main Thread=" << QThread::currentThreadId();

    QCoreApplication::setOrganizationName(QStringLiteral("Calvento"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("calvento.ch"));
    QCoreApplication::setApplicationName(QStringLiteral("Calvento"));
    // Names the installed desktop entry, which launchers and Wayland compositors match the window to.
    QGuiApplication::setDesktopFileName(QStringLiteral("ch.calvento.Calvento"));

    m_application = std::make_unique<QApplication>(argc, argv);
    // For X11 window managers; launchers and docks take the larger sizes from the icon theme. Each size is
    // read at start-up, so only the small ones are compiled in.
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64})
        icon.addFile(QStringLiteral(":/images/appicon/%1.png").arg(size), QSize(size, size));
    m_application->setWindowIcon(icon);
    m_qtTranslator = std::make_unique<QTranslator>();
    m_appTranslator = std::make_unique<QTranslator>();
    Translation::installTranslations(m_application.get(), m_qtTranslator.get(), m_appTranslator.get(),
                                     QLocale::system());

    m_application->setStyleSheet(CVWidget::applicationStyleSheet());
}

ClientApplication::~ClientApplication()
{
    m_alerts.reset();
    m_appTranslator.reset();
    m_qtTranslator.reset();
    m_application.reset();
}

void ClientApplication::start()
{
    ViewDispatcher *dispatcher = connectScreens();
    // Before the first list request, so that its answer reaches the alerts too.
    m_alerts =
        std::make_unique<AlertCenter>(AlertStore::instance(), NetworkController::instance(),
                                      dispatcher->mainWindow(), QLatin1String(AlertNotifier::DefaultService));
    GUIController *controller = GUIController::instance();
    controller->showMainWindow();

    NetworkConfiguration::instance()->openSession();
    controller->showStartWidget();
    NetworkController::instance()->registerDevice();

    QObject::connect(m_application.get(), &QCoreApplication::aboutToQuit, controller, &GUIController::close);
}

ViewDispatcher *ClientApplication::connectScreens()
{
    ViewDispatcher *dispatcher = ViewDispatcher::instance();
    GUIController *controller = GUIController::instance();
    controller->setViewDispatcher(dispatcher);
    // Unique: tests and benchmarks call this more than once, and a second connection would repaint twice.
    const auto unique = Qt::UniqueConnection;
    const NetworkController *network = NetworkController::instance();
    QObject::connect(network, &NetworkController::listUpdated, dispatcher,
                     qOverload<>(&ViewDispatcher::updateWidget), unique);
    QObject::connect(network, &NetworkController::newsContentUpdated, dispatcher,
                     &ViewDispatcher::updateNewsContentWidget, unique);
    QObject::connect(network, &NetworkController::quoteChartUpdated, dispatcher,
                     &ViewDispatcher::updateQuoteChartWidget, unique);
    QObject::connect(network, &NetworkController::quoteDetailsGraphUpdated, dispatcher,
                     &ViewDispatcher::updateQuoteDetailsWidgetGraph, unique);
    QObject::connect(network, &NetworkController::pageListArrived, controller,
                     &GUIController::showSelectPageWidget, unique);
    QObject::connect(network, &NetworkController::versionMessageArrived, controller,
                     &GUIController::showVersionMessageWidget, unique);
    return dispatcher;
}

int ClientApplication::exec()
{
    const int exitCode = m_application->exec();
    RequestSender::endTransfers();
    qDebug() << "Exit application with exit code:" << exitCode;
    return exitCode;
}
