#include "cvwidget.h"
#include "guicontroller.h"
#include "logging.h"
#include "networkconfiguration.h"
#include "networkcontroller.h"
#include "translation.h"
#include "viewdispatcher.h"

#include <QApplication>
#include <QDebug>
#include <QLocale>
#include <QThread>
#include <QTime>
#include <QTranslator>

#include <memory>

int main(int argc, char *argv[])
{
    installIgnoreAllLog();
    qDebug() << "==START Date:" << QTime::currentTime().toString()
             << ".Main Thread=" << QThread::currentThreadId();

    QCoreApplication::setOrganizationName(QStringLiteral("Calvento"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("calvento.ch"));
    QCoreApplication::setApplicationName(QStringLiteral("Calvento"));

    auto application = std::make_unique<QApplication>(argc, argv);
    auto qtTranslator = std::make_unique<QTranslator>();
    auto appTranslator = std::make_unique<QTranslator>();
    Translation::installTranslations(application.get(), qtTranslator.get(), appTranslator.get(),
                                     QLocale::system());

    application->setStyleSheet(CVWidget::applicationStyleSheet());

    ViewDispatcher *dispatcher = ViewDispatcher::instance();
    GUIController *controller = GUIController::instance();
    controller->setViewDispatcher(dispatcher);
    controller->showMainWindow();

    NetworkConfiguration::instance()->openSession();
    controller->showStartWidget();
    NetworkController::instance()->registerDevice();

    QObject::connect(application.get(), &QCoreApplication::aboutToQuit, controller, &GUIController::close);

    const int exitCode = application->exec();
    qDebug() << "Exit application with exit code:" << exitCode;
    appTranslator.reset();
    qtTranslator.reset();
    application.reset();
    return exitCode;
}
