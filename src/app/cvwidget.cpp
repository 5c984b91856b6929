// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cvwidget.h"

#include "keyboardnavigator.h"
#include "networkcontroller.h"
#include "refreshthread.h"
#include "ui_cvmainwindow.h"
#include "windowplacement.h"

#include <QEvent>

CVWidget::CVWidget(QWidget *parent) : QMainWindow(parent), m_ui(std::make_unique<Ui::CVMainWindow>())
{
    m_ui->setupUi(this);
    // The window's sheet is the look from windowStyleSheet followed, on a new line, by the
    // keyboard-focus rules, so those focus rules come last in the combined sheet.
    setStyleSheet(windowStyleSheet() + QLatin1Char('\n') + KeyboardNavigator::focusStyleSheet());
}

CVWidget::~CVWidget() = default;

QString CVWidget::applicationStyleSheet()
{
    // Set on the QApplication at start-up, so every widget in the client gets the 20-pixel font
    // unless a sheet closer to the widget sets another size.
    return QStringLiteral("* {font-size:20px}");
}

QString CVWidget::windowStyleSheet()
{
    return QStringLiteral(
        "QMainWindow { background: white; }\n"
        "QPushButton { height: 40px; color: black; font-weight: bold;"
        " background-color: QLinearGradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #FFF, stop: 0.49 #B4B4B4,"
        " stop: 0.5 #AAA, stop: 1 #999);"
        " border: 1px solid gray; border-radius: 5px; }\n"
        "QPushButton:pressed { background-color: QLinearGradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #FDC882,"
        " stop: 0.49 #FDCB8B, stop: 0.5 #FDCF91, stop: 1 #FFF); border: 1px solid #FDCB8B; }\n"
        "QPushButton:!enabled { color: #C9C9C9; background-color: #BBB; border: 1px solid gray; }\n"
        "QLineEdit { height: 40px; background-color: QLinearGradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
        "#FFF,"
        " stop: 1 #FDCB8B); color: black; border: 1px solid black; border-radius: 5px; }\n"
        "QLineEdit:focus { background-color: QLinearGradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #FFF,"
        " stop: 1 #FDCB8B); border: 1px solid #FDCB8B; }\n"
        "QPlainTextEdit { color: black; background-color: white; border: 1px solid black; border-radius: "
        "5px; }");
}

void CVWidget::showAtStoredPlace()
{
    const WindowPlacement *placement = WindowPlacement::instance();
    // fit yields no rectangle when the kept geometry cannot be placed on the screens attached now,
    // and the window then opens maximised.
    const std::optional<QRect> place =
        WindowPlacement::fit(placement->geometry(), WindowPlacement::availableScreens());
    // The keyboard goes to the new window also where no window manager hands it over.
    if (!place) {
        showMaximized();
        activateWindow();
        return;
    }
    // The normal geometry is set first even when the window then shows maximised, so that
    // restoring it from maximised returns to the kept place.
    setGeometry(*place);
    if (placement->isMaximized())
        showMaximized();
    else
        show();
    activateWindow();
}

void CVWidget::rememberPlace()
{
    // Hidden, minimised and full-screen windows are skipped, so only a normal or maximised place
    // reaches the settings; normalGeometry gives the unmaximised rectangle, kept together with the
    // maximised flag.
    if (!isVisible() || isMinimized() || isFullScreen())
        return;
    WindowPlacement::instance()->setGeometry(normalGeometry(), isMaximized());
}

void CVWidget::showEvent(QShowEvent *event)
{
    // Each of these handlers lets QMainWindow finish first, so that rememberPlace reads the window
    // as it is after the show, move or resize.
    QMainWindow::showEvent(event);
    rememberPlace();
}

void CVWidget::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    rememberPlace();
}

void CVWidget::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    rememberPlace();
}

void CVWidget::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Only a window-state change, such as maximising or minimising, can alter what rememberPlace
    // stores, so other change events store nothing.
    if (event->type() == QEvent::WindowStateChange)
        rememberPlace();
}

bool CVWidget::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Leave:
    case QEvent::WindowDeactivate:
        // On leaving or deactivation, the tab RefreshThread is refreshing is kept and the refresh
        // stops; if that tab is Tab::None, the next activation starts nothing.
        m_rememberedTab = RefreshThread::instance()->getTab();
        NetworkController::instance()->stopRefresh();
        break;
    case QEvent::Enter:
    case QEvent::Show:
    case QEvent::WindowActivate:
        // Coming back resumes the kept tab; before the first leave or deactivation m_rememberedTab
        // is Tab::None, so the first show starts no refresh here.
        if (m_rememberedTab != Tab::None)
            NetworkController::instance()->startRefresh(m_rememberedTab);
        break;
    default:
        break;
    }
    // The event always goes on to QMainWindow, so showing, activation and the other events are
    // still handled there.
    return QMainWindow::event(event);
}
