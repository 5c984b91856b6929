// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QTranslator>

#include <functional>

class CentralWidget;
class DemoServer;
class FlickableListWidget;
class MenuListWidget;
class QuoteWidget;
class ViewDispatcher;

// Drives the real client's screens in a test: the client pointed at a server, the English catalogue, the
// dispatcher's main window at a phone's size, and finger gestures on flickable lists.
class ScreensFixture final
{
public:
    ScreensFixture();
    ~ScreensFixture();
    ScreensFixture(const ScreensFixture &) = delete;
    ScreensFixture &operator=(const ScreensFixture &) = delete;

    // Writes the Servers keys for the demo bank; before the first Settings::instance().
    static void configure(const DemoServer &server);
    // Writes the Servers keys (quote and public web host) for a single plain HTTP authority.
    static void configure(const QString &authority);

    // Creates the dispatcher, hands it to the GUI controller and shows the main window at this size.
    ViewDispatcher *start(const QSize &size = QSize(800, 480));
    ViewDispatcher *dispatcher() const { return m_dispatcher; }
    void resize(const QSize &size);
    CentralWidget *currentScreen() const;
    // The watch list tab, once its list has arrived from the server; null if it does not in ten seconds.
    QuoteWidget *showQuotes();
    template <typename T> T *current() const { return qobject_cast<T *>(currentScreenObject()); }

    // A finger tap on a row (at x, or the middle of the row); true once the click signal arrived.
    static bool tap(FlickableListWidget *list, int row, int x = -1);
    // A finger held still on a row for a second and lifted; true once the hold signal arrived.
    static bool hold(FlickableListWidget *list, int row);
    // The row of the entry with this action in a menu, -1 without one.
    static int menuRow(MenuListWidget *menu, int action);
    // Taps the menu entry with this action; false when the menu has none.
    static bool tapMenu(MenuListWidget *menu, int action);
    // Answers the next modal question with Ok (or Cancel) as soon as it opens.
    static void answerNextQuestion(bool ok);

private:
    QObject *currentScreenObject() const;

    ViewDispatcher *m_dispatcher = nullptr;
    QTranslator m_qtTranslator;
    QTranslator m_appTranslator;
};
