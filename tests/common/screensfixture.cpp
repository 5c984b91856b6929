// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screensfixture.h"

#include "centralwidget.h"
#include "clientapplication.h"
#include "confirmdialog.h"
#include "cvwidget.h"
#include "demoserver.h"
#include "flickablelistwidget.h"
#include "guicontroller.h"
#include "menu.h"
#include "menudialog.h"
#include "menulistwidget.h"
#include "quotelistwidget.h"
#include "quotewidget.h"
#include "translation.h"
#include "viewdispatcher.h"

#include <QApplication>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Sets up and drives the client's screens for tests in the same process. The constructor installs
// the English translations. configure() wipes and rewrites the client's user-scope settings store
// before start() creates the dispatcher and shows its main window. Later helpers find the current
// screen through the stored dispatcher. They simulate finger gestures on flickable lists by
// scrolling a row fully into view, pressing at its centre and waiting for the list's click or hold
// signal with QSignalSpy.
QSettings clientStore()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Calvento"),
                     QStringLiteral("Calvento"));
}

// Scrolls the list so that the whole row shows, as a finger would.
void showRow(FlickableListWidget *list, int row)
{
    // Returns early when the row already lies wholly inside the viewport. Otherwise it puts the
    // row's top at the top, clamped to maxOffset. With rows of 40, a height of 200 and an offset
    // of 0, row 6 has its top at 240, so the offset becomes min(240, maxOffset).
    const int top = row * list->rowHeight();
    if (top >= list->offset() && top + list->rowHeight() <= list->offset() + list->height())
        return;
    list->setScrollOffset(QPoint(0, qMin(top, list->maxOffset())));
}

QPoint rowCentre(FlickableListWidget *list, int row, int x)
{
    showRow(list, row);
    // Computed after showRow, so it uses the new offset; any negative x means the middle of the
    // row.
    const int y = row * list->rowHeight() - list->offset() + list->rowHeight() / 2;
    return {x >= 0 ? x : list->width() / 2, y};
}

} // namespace

ScreensFixture::ScreensFixture()
{
    Translation::installTranslations(QCoreApplication::instance(), &m_qtTranslator, &m_appTranslator,
                                     QLocale(QLocale::English, QLocale::UnitedStates));
}

ScreensFixture::~ScreensFixture() = default;

void ScreensFixture::configure(const DemoServer &server)
{
    QSettings store = clientStore();
    // Every run is a first start.
    store.clear();
    server.configure(store);
    store.sync();
}

void ScreensFixture::configure(const QString &authority)
{
    QSettings store = clientStore();
    store.clear();
    store.setValue(QStringLiteral("Servers/publicWebHost"), authority);
    store.setValue(QStringLiteral("Servers/quoteHost"), authority);
    store.setValue(QStringLiteral("Servers/timeoutSeconds"), 5);
    store.sync();
}

ViewDispatcher *ScreensFixture::start(const QSize &size)
{
    m_dispatcher = ClientApplication::connectScreens();
    m_dispatcher->mainWindow()->resize(size);
    m_dispatcher->mainWindow()->show();
    if (!QTest::qWaitForWindowExposed(m_dispatcher->mainWindow()))
        qWarning("the main window was not exposed");
    return m_dispatcher;
}

void ScreensFixture::resize(const QSize &size)
{
    m_dispatcher->mainWindow()->resize(size);
    QCoreApplication::processEvents();
}

QObject *ScreensFixture::currentScreenObject() const
{
    // Null until start() has run.
    return m_dispatcher ? m_dispatcher->currentWidget() : nullptr;
}

CentralWidget *ScreensFixture::currentScreen() const
{
    return current<CentralWidget>();
}

QuoteWidget *ScreensFixture::showQuotes()
{
    GUIController::instance()->showWidget(Tab::Quotes);
    auto *quotes = current<QuoteWidget>();
    const auto arrived = [quotes] {
        return quotes->refreshButton()->isEnabled() && quotes->listWidget()->rowCount() > 0;
    };
    // The && short-circuits, so arrived never runs on a null quotes. The result is null when the
    // screen is not a QuoteWidget, or when an enabled refresh button and a non-empty list do not
    // appear within ten seconds.
    return quotes && QTest::qWaitFor(arrived, 10000) ? quotes : nullptr;
}

bool ScreensFixture::tap(FlickableListWidget *list, int row, int x)
{
    QSignalSpy clicked(list, qOverload<uint>(&FlickableListWidget::simpleClicked));
    const QPoint at = rowCentre(list, row, x);
    QTest::mousePress(list, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(list, Qt::LeftButton, Qt::NoModifier, at);
    // The click may already have been emitted during the release, so the spy's count is checked
    // before waiting up to two seconds for a later one.
    return clicked.count() > 0 || clicked.wait(2000);
}

bool ScreensFixture::hold(FlickableListWidget *list, int row)
{
    QSignalSpy held(list, &FlickableListWidget::holdedClick);
    const QPoint at = rowCentre(list, row, -1);
    QTest::mousePress(list, Qt::LeftButton, Qt::NoModifier, at);
    // The button stays down while the hold signal is awaited for up to three seconds; the release
    // follows either way.
    const bool ok = held.wait(3000);
    QTest::mouseRelease(list, Qt::LeftButton, Qt::NoModifier, at);
    QCoreApplication::processEvents();
    return ok;
}

int ScreensFixture::menuRow(MenuListWidget *menu, int action)
{
    for (int i = 0; i < menu->menuList()->size(); ++i) {
        // Returns the first match, so when actions repeat the lowest row wins.
        if (menu->menuList()->data(i)->action() == action)
            return i;
    }
    return -1;
}

bool ScreensFixture::tapMenu(MenuListWidget *menu, int action)
{
    const int row = menuRow(menu, action);
    if (row < 0)
        return false;
    // The menu's popup must be on screen, at its place and size, for the list to take the finger; a popup
    // left at its first size scrolls its list, and a refresh landing during the tap moves the rows.
    if (auto *dialog = qobject_cast<MenuDialog *>(menu->parentWidget()); dialog && !dialog->isVisible()) {
        dialog->place();
        dialog->show();
    }
    return tap(menu, row);
}

void ScreensFixture::answerNextQuestion(bool ok)
{
    // Has no parent and deletes itself only once a confirm dialog is the active modal widget;
    // until then it polls every 20 ms.
    auto *timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, ok] {
        auto *dialog = qobject_cast<ConfirmDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        if (ok)
            dialog->accept();
        else
            dialog->reject();
    });
    timer->start();
}
