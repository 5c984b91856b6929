// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick of start-up: a QApplication and one plain window, shown the way the client shows its own.
// With the argument "text" the window is a label with one line of text, so that the font set-up that any
// text costs is in the figure as well.

#include "firstpaint.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char *argv[])
{
    StartupProbe::mark("main");
    const bool withText = argc > 1 && std::strcmp(argv[1], "text") == 0;
    QApplication application(argc, argv);
    StartupProbe::mark("application");
    QLabel label(QStringLiteral("CSGN  Credit Suisse  4.12 CHF  +1.25%"));
    QWidget plain;
    QWidget &window = withText ? static_cast<QWidget &>(label) : plain;
    StartupProbe::FirstPaint probe([] { return true; });
    window.installEventFilter(&probe);
    window.showMaximized();
    StartupProbe::mark("started");
    return application.exec();
}
