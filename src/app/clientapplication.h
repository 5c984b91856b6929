// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

#include <memory>

class AlertCenter;
class QApplication;
class QTranslator;
class ViewDispatcher;

// The program's start-up and end, in the order main() needs them. Kept apart from main() so that the
// start-up benchmark runs exactly the shipped path.
class ClientApplication final
{
    Q_DISABLE_COPY_MOVE(ClientApplication)

public:
    // Installs the log handler, names the application, creates the QApplication, installs the translations
    // for the system language and the application style sheet. argc must outlive this object.
    ClientApplication(int &argc, char **argv);
    // The translators go before the application.
    ~ClientApplication();

    // Creates the main window and shows it, opens the network session, shows the start tab, registers the
    // device, starts watching the price alerts and ties the application's end to the GUI controller.
    void start();
    // Runs the event loop; returns its exit code.
    int exec();

    // Creates the view dispatcher and hands it to the controllers below it, which reach the screens only
    // through what they are handed here.
    static ViewDispatcher *connectScreens();

private:
    std::unique_ptr<QApplication> m_application;
    std::unique_ptr<QTranslator> m_qtTranslator;
    std::unique_ptr<QTranslator> m_appTranslator;
    std::unique_ptr<AlertCenter> m_alerts;
};
